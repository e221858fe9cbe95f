package example;

import com.corvane.app.android.jni.EmbeddedEntityJNI;
import com.corvane.proto.Entity;
import com.google.protobuf.InvalidProtocolBufferException;
import java.util.List;
import java.util.Locale;
import java.util.regex.Pattern;
import java.util.stream.Collectors;

/**
 * Asks a map one question from the command line. Exits with 1 when there is no answer, and with 2
 * when the question cannot be asked.
 */
public final class Ask {
  private static final int MAX_SHOWN = 3;
  private static final String USAGE =
      """
      questions: address STREET_LINE PLACE_LINE [LAT,LON]
                 reverse LAT,LON
                 suggest LETTERS LAT,LON""";

  private Ask() {}

  /** The arguments are the map's folder and then the question. */
  public static void main(String[] args) throws InvalidProtocolBufferException {
    try {
      if (!EmbeddedEntityJNI.Initialize(args[0], args[0])) fail("No map opens in " + args[0]);
      print(answer(List.of(args).subList(1, args.length)));
    } catch (BadPosition | ExtraWords e) {
      fail(e.getMessage());
    } catch (IndexOutOfBoundsException | IllegalArgumentException e) {
      fail(USAGE);
    }
  }

  private static List<String> answer(List<String> question) throws InvalidProtocolBufferException {
    switch (question.get(0)) {
      case "address" -> {
        refuseBeyond(question, 3);
        Position near = Position.parse(question.size() > 3 ? question.get(3) : "0,0");
        return describe(
            MapClient.findAddress(question.get(1), question.get(2), near.lat, near.lon));
      }
      case "reverse" -> {
        refuseBeyond(question, 1);
        Position at = Position.parse(question.get(1));
        return describe(MapClient.streetsAt(at.lat, at.lon));
      }
      case "suggest" -> {
        refuseBeyond(question, 2);
        Position near = Position.parse(question.get(2));
        return MapClient.suggestCities(question.get(1), near.lat, near.lon);
      }
      default -> throw new IllegalArgumentException(question.get(0));
    }
  }

  /** Words after a form's last argument would go unread, so the question is refused instead. */
  private static void refuseBeyond(List<String> question, int arguments) {
    if (question.size() > 1 + arguments) {
      throw new ExtraWords(question.subList(1 + arguments, question.size()));
    }
  }

  private static List<String> describe(List<Entity> entities) {
    return entities.stream().map(Ask::describe).toList();
  }

  private static String describe(Entity entity) {
    return String.format(
        Locale.ROOT,
        "%s  (%.5f, %.5f)",
        entity.getName(),
        entity.getRooftopGeocode().getLat(),
        entity.getRooftopGeocode().getLon());
  }

  private static void print(List<String> answers) {
    answers.stream().limit(MAX_SHOWN).forEach(answer -> System.out.println("  " + answer));
    int hidden = answers.size() - MAX_SHOWN;
    if (hidden > 0) System.out.println("  and " + hidden + " more");
    if (answers.isEmpty()) {
      System.out.println("  nothing found");
      System.exit(1);
    }
  }

  private static void fail(String message) {
    System.err.println(message);
    System.exit(2);
  }

  /** A position argument that is not a place on the earth; the message names it. */
  private static final class BadPosition extends RuntimeException {
    BadPosition(String text, String problem) {
      super('"' + text + "\" is not a position: " + problem);
    }
  }

  /** Words beyond a question's last argument; the message names them and gives the usage. */
  private static final class ExtraWords extends RuntimeException {
    ExtraWords(List<String> words) {
      super(
          words.stream().map(word -> '"' + word + '"').collect(Collectors.joining(", "))
              + (words.size() == 1
                  ? " is one argument too many"
                  : " are " + words.size() + " arguments too many")
              + "\n"
              + USAGE);
    }
  }

  private record Position(double lat, double lon) {
    // Digits with an optional point and exponent. Double.parseDouble also takes "NaN", "Infinity"
    // and a trailing type letter, none of which a user means as a position.
    private static final Pattern NUMBER =
        Pattern.compile("[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?");

    static Position parse(String text) {
      String[] parts = text.split(",", -1);
      if (parts.length != 2 || !isNumber(parts[0]) || !isNumber(parts[1])) {
        throw new BadPosition(text, "two numbers are needed, LAT,LON");
      }
      double lat = Double.parseDouble(parts[0]);
      double lon = Double.parseDouble(parts[1]);
      if (!(Math.abs(lat) <= 90)) throw new BadPosition(text, "the latitude is outside -90..90");
      if (!(Math.abs(lon) <= 180)) {
        throw new BadPosition(text, "the longitude is outside -180..180");
      }
      return new Position(lat, lon);
    }

    private static boolean isNumber(String text) {
      return NUMBER.matcher(text.strip()).matches();
    }
  }
}
