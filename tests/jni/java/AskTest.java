import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * Asks the sample town's map questions through example.Ask, each in a JVM of its own, as the demo
 * does. Argument: the folder of the map.
 */
public final class AskTest {
  /** The first line of an answer on standard output, or the whole complaint on standard error. */
  private record Case(List<String> question, int status, String shown) {
    Outcome expected() {
      return status == 2 ? new Outcome(status, "", shown) : new Outcome(status, shown, "");
    }
  }

  /** The exit status, the first line of the output and the complaint, but for the library's log. */
  private record Outcome(int status, String output, String complaint) {}

  public static void main(String[] args) throws Exception {
    String usage =
        """
        questions: address STREET_LINE PLACE_LINE [LAT,LON]
                   reverse LAT,LON
                   suggest LETTERS LAT,LON""";
    String notTwoNumbers = " is not a position: two numbers are needed, LAT,LON";
    String badLatitude = " is not a position: the latitude is outside -90..90";
    String badLongitude = " is not a position: the longitude is outside -180..180";
    String oneTooMany = " is one argument too many\n" + usage;
    Case[] cases = {
      new Case(
          List.of("reverse", "45.8990,-119.4971"),
          0,
          "  Quarry Ln @ 1st Ave Elmford, OR  (45.89900, -119.49700)"),
      new Case(
          List.of("reverse", " 45.8990, -119.4971"),
          0,
          "  Quarry Ln @ 1st Ave Elmford, OR  (45.89900, -119.49700)"),
      new Case(List.of("suggest", "north", "45.9,-119.5"), 0, "  Northbank, WA"),
      new Case(List.of("reverse", "abc"), 2, "\"abc\"" + notTwoNumbers),
      new Case(List.of("reverse", "nan,nan"), 2, "\"nan,nan\"" + notTwoNumbers),
      new Case(List.of("reverse", "45.9"), 2, "\"45.9\"" + notTwoNumbers),
      new Case(List.of("reverse", "45.9,"), 2, "\"45.9,\"" + notTwoNumbers),
      new Case(List.of("reverse", "45.9,-119.5,7"), 2, "\"45.9,-119.5,7\"" + notTwoNumbers),
      new Case(List.of("reverse", "45.9f,-119.5"), 2, "\"45.9f,-119.5\"" + notTwoNumbers),
      new Case(List.of("reverse", "95,200"), 2, "\"95,200\"" + badLatitude),
      new Case(List.of("reverse", "-95,-200"), 2, "\"-95,-200\"" + badLatitude),
      new Case(List.of("reverse", "1e400,0"), 2, "\"1e400,0\"" + badLatitude),
      new Case(List.of("reverse", "45.9,-180.5"), 2, "\"45.9,-180.5\"" + badLongitude),
      new Case(List.of("reverse", "0,Infinity"), 2, "\"0,Infinity\"" + notTwoNumbers),
      new Case(List.of("suggest", "elm", "45.9,abc"), 2, "\"45.9,abc\"" + notTwoNumbers),
      new Case(
          List.of("address", "150 Main St", "Elmford, OR", "91,0"), 2, "\"91,0\"" + badLatitude),
      new Case(List.of("where", "45.9,-119.5"), 2, usage),
      new Case(List.of("reverse"), 2, usage),
      new Case(List.of("reverse", "45.8990,-119.4971", "extra"), 2, "\"extra\"" + oneTooMany),
      new Case(List.of("suggest", "elm", "45.9,-119.5", "x"), 2, "\"x\"" + oneTooMany),
      new Case(
          List.of("address", "150 Main St", "Elmford, OR", "45.9,-119.5", "Main St"),
          2,
          "\"Main St\"" + oneTooMany),
      new Case(
          List.of("reverse", "45.9,-119.5", "a", "b c"),
          2,
          "\"a\", \"b c\" are 2 arguments too many\n" + usage),
    };
    List<String> failures = new ArrayList<>();
    for (Case c : cases) {
      Outcome outcome = ask(args[0], c.question());
      if (!outcome.equals(c.expected())) failures.add(c.question() + " gave " + outcome);
    }
    if (!failures.isEmpty()) throw new AssertionError(String.join("\n", failures));
  }

  private static Outcome ask(String map, List<String> question) throws Exception {
    List<String> command =
        new ArrayList<>(
            List.of(
                Path.of(System.getProperty("java.home"), "bin", "java").toString(),
                "-classpath",
                System.getProperty("java.class.path"),
                "-Djava.library.path=" + System.getProperty("java.library.path"),
                "example.Ask",
                map));
    command.addAll(question);
    Process process = new ProcessBuilder(command).start();
    // Both streams are a few lines long, so neither fills while the other is read.
    List<String> output = lines(process.getInputStream());
    String complaint = String.join("\n", lines(process.getErrorStream()));
    return new Outcome(process.waitFor(), output.isEmpty() ? "" : output.get(0), complaint);
  }

  private static List<String> lines(InputStream stream) throws IOException {
    return new String(stream.readAllBytes())
        .lines()
        .filter(line -> !line.startsWith("E/NativeCrashLog"))
        .toList();
  }
}
