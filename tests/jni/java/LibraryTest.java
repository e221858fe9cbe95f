import static com.corvane.app.android.jni.EmbeddedEntityJNI.GetDataFormatVersion;
import static com.corvane.app.android.jni.EmbeddedEntityJNI.Initialize;
import static com.corvane.app.android.jni.EmbeddedEntityJNI.Search;
import static com.corvane.app.android.jni.EmbeddedEntityJNI.Suggestion;

import com.corvane.proto.Entity;
import example.MapClient;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.concurrent.Callable;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.stream.Stream;

/** Arguments: the name of a scenario, and the folder of the sample town's map. */
public final class LibraryTest {
  private static String map;
  private static Path scratch;

  public static void main(String[] args) throws Exception {
    map = args[1];
    scratch = Files.createTempDirectory("library-test");
    try {
      LibraryTest.class.getDeclaredMethod(args[0]).invoke(null);
    } finally {
      try (Stream<Path> files = Files.walk(scratch)) {
        files.sorted(Comparator.reverseOrder()).forEach(file -> file.toFile().delete());
      }
    }
  }

  static void AnswersTheThreeSearches() throws Exception {
    expect(true, Initialize(map, map));
    expect(2, GetDataFormatVersion());
    expect("Water St", streetOfAnAddress());
    expect("Quarry Ln", street(MapClient.streetsAt(45.899, -119.4971).get(0)));
    expect(List.of("Northbank, WA"), MapClient.suggestCities("no", 45.9, -119.5));
  }

  static void GivesNullForBadRequests() throws Exception {
    expect(true, Initialize(map, map));
    for (byte[] request : new byte[][] {null, {}, {-1, -1, -1}, {0x5A, 0x7F, '{'}}) {
      expect(null, Search(request));
      expect(null, Suggestion(request));
    }
  }

  static void StartsAfterFailedAttempts() throws Exception {
    Path copy = copyOfMap("damaged");
    Files.write(copy.resolve("map.grp"), new byte[] {'P', 'R', 'G'});
    for (String folder : new String[] {null, "", "no such folder", copy.toString()}) {
      expect(false, Initialize(folder, folder));
      expect(0, GetDataFormatVersion());
      expect(List.of(), MapClient.streetsAt(45.899, -119.4971));
    }
    expect(true, Initialize(map, map));
    expect(true, Initialize("no such folder", null));
    expect("Water St", streetOfAnAddress());
  }

  static void StartsFromManyThreadsAtOnce() throws Exception {
    int threads = 8;
    Callable<String> startAndAsk = () -> Initialize(map, map) ? streetOfAnAddress() : "no map";
    ExecutorService pool = Executors.newFixedThreadPool(threads);
    List<Future<String>> answers = pool.invokeAll(Collections.nCopies(threads, startAndAsk));
    pool.shutdown();
    for (Future<String> answer : answers) expect("Water St", answer.get());
  }

  static void ExitsWhileDaemonThreadsSearch() throws Exception {
    ProcessBuilder child =
        childJvm(
            """
            java.util.concurrent.Callable<Void> search = () -> {
              while (true) example.MapClient.findAddress("150 Water St", "Northbank, WA", 0, 0);
            };
            example.MapClient.streetsAt(45.899, -119.4971);
            for (int i = 0; i < 4; ++i) {
              Thread thread = new Thread(new java.util.concurrent.FutureTask<>(search));
              thread.setDaemon(true);
              thread.start();
            }
            Thread.sleep(200);
            System.exit(7);""",
            "-XX:-CreateCoredumpOnCrash");
    child.environment().put("LD_PRELOAD", System.getProperty("slow_device"));
    Process process = start(child);
    String log = new String(process.getInputStream().readAllBytes());
    if (log.contains("fatal error")) throw new AssertionError(log);
    expect(7, process.waitFor());
  }

  static void LeavesAMinidumpWhenItCrashes() throws Exception {
    Path dumps = Files.createDirectory(scratch.resolve("dumps"));
    Path later = Files.createDirectory(scratch.resolve("later"));
    String log =
        logOfACrash(
            dumps,
            """
            System.setProperty("entity_crash_log", "%s");
            com.corvane.app.android.jni.EmbeddedEntityJNI.Initialize(args[0], args[0]);"""
                .formatted(later));

    List<Path> written = list(dumps);
    expect(1, written.size());
    expect(List.of(), list(later));
    expectWithin(log, "E/NativeCrashLog: Crashed!!! Dump path: " + written.get(0));
    String report =
        outputOf(new ProcessBuilder(System.getProperty("stackwalk"), written.get(0).toString()));
    expectWithin(report, "Crash reason:  SIGABRT");
    expectWithin(report, "libOstridJNI.so");
  }

  static void LogsThatNoMinidumpWasWritten() throws Exception {
    Path file = Files.createFile(scratch.resolve("file"));
    for (Path folder : new Path[] {scratch.resolve("missing"), file.resolve("dumps")}) {
      String log = logOfACrash(folder, "");
      expectWithin(log, "E/NativeCrashLog: Crashed!!! No dump was written to " + folder + "/");
    }
  }

  private static String streetOfAnAddress() throws IOException {
    return street(MapClient.findAddress("150 Water St", "Northbank, WA", 0, 0).get(0));
  }

  private static String street(Entity entity) {
    return entity.getDisplayAddress().getStreet().getFormattedName();
  }

  private static Path copyOfMap(String name) throws IOException {
    Path copy = Files.createDirectory(scratch.resolve(name));
    for (Path file : list(Path.of(map))) Files.copy(file, copy.resolve(file.getFileName()));
    return copy;
  }

  private static List<Path> list(Path folder) throws IOException {
    try (Stream<Path> files = Files.list(folder)) {
      return files.toList();
    }
  }

  /** Another JVM, which starts the library and then runs the statements. */
  private static ProcessBuilder childJvm(String statements, String option) throws IOException {
    Path program = scratch.resolve("Child.java");
    Files.writeString(
        program,
        """
        class Child {
          public static void main(String[] args) throws Exception {
            if (!com.corvane.app.android.jni.EmbeddedEntityJNI.Initialize(args[0], args[0])) return;
            %s
          }
        }"""
            .formatted(statements));
    return new ProcessBuilder(
        Path.of(System.getProperty("java.home"), "bin", "java").toString(),
        "-classpath",
        System.getProperty("java.class.path"),
        "-Djava.library.path=" + System.getProperty("java.library.path"),
        option,
        program.toString(),
        map);
  }

  /**
   * The output of another JVM whose crash handler writes into the folder, and which runs the
   * statements and then crashes.
   */
  private static String logOfACrash(Path folder, String statements) throws Exception {
    ProcessBuilder child =
        childJvm(
            statements
                + """

                new ProcessBuilder("sh", "-c", "kill -ABRT $PPID").start();
                Thread.sleep(60_000);""",
            "-Dentity_crash_log=" + folder);
    child.environment().put("LD_PRELOAD", System.getProperty("jsig"));
    return outputOf(child);
  }

  private static Process start(ProcessBuilder command) throws IOException {
    return command.directory(scratch.toFile()).redirectErrorStream(true).start();
  }

  private static String outputOf(ProcessBuilder command) throws Exception {
    Process process = start(command);
    String output = new String(process.getInputStream().readAllBytes());
    process.waitFor();
    return output;
  }

  private static void expect(Object expected, Object actual) {
    if (!Objects.equals(expected, actual)) {
      throw new AssertionError("expected " + expected + ", got " + actual);
    }
  }

  private static void expectWithin(String text, String part) {
    if (!text.contains(part)) throw new AssertionError("no \"" + part + "\" in:\n" + text);
  }
}
