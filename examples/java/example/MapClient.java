package example;

import com.corvane.app.android.jni.EmbeddedEntityJNI;
import com.corvane.proto.Entity;
import com.corvane.proto.EntitySearchRequest;
import com.corvane.proto.EntitySearchResponse;
import com.corvane.proto.EntitySuggestionsRequest;
import com.corvane.proto.EntitySuggestionsResponse;
import com.corvane.proto.SearchResult;
import com.corvane.proto.SuggestionsType;
import com.google.protobuf.InvalidProtocolBufferException;
import java.util.List;

/** The three searches as an application would ask them. Call EmbeddedEntityJNI.Initialize first. */
public final class MapClient {
  private MapClient() {}

  /** Addresses or junctions. Without a place line, they are looked for around the position. */
  public static List<Entity> findAddress(
      String streetLine, String placeLine, double lat, double lon)
      throws InvalidProtocolBufferException {
    String query =
        """
        {"address_search_query": {"lines": [
          {"name": "street", "text": %s}, {"name": "place", "text": %s}]}}"""
            .formatted(quoted(streetLine), quoted(placeLine));
    return search(request(query).setCurrentLocation(lat + "," + lon));
  }

  /** The named streets around a position, the nearest first. */
  public static List<Entity> streetsAt(double lat, double lon)
      throws InvalidProtocolBufferException {
    String query =
        """
        {"rgc_search_query": {"location": {"lat": %s, "lon": %s}}}""".formatted(lat, lon);
    return search(request(query));
  }

  /** The cities around a position whose names begin with some letters, the nearest first. */
  public static List<String> suggestCities(String letters, double lat, double lon)
      throws InvalidProtocolBufferException {
    EntitySuggestionsRequest request =
        EntitySuggestionsRequest.newBuilder()
            .setType(SuggestionsType.SUGGESTIONS_TYPE_CITY)
            .setKeyword(letters)
            .setCurrentLocation(lat + "," + lon)
            .buildPartial();
    byte[] response = EmbeddedEntityJNI.Suggestion(request.toByteArray());
    if (response == null) return List.of();
    return EntitySuggestionsResponse.parseFrom(response).getResultList().stream()
        .map(result -> result.getSuggestion().getDisplayLabel())
        .toList();
  }

  // The library looks for the document from the query's second character on.
  private static EntitySearchRequest.Builder request(String json) {
    return EntitySearchRequest.newBuilder().setQuery("=" + json);
  }

  // The library does not need the context that the schema requires, hence the partial message.
  private static List<Entity> search(EntitySearchRequest.Builder request)
      throws InvalidProtocolBufferException {
    byte[] response = EmbeddedEntityJNI.Search(request.buildPartial().toByteArray());
    if (response == null) return List.of();
    return EntitySearchResponse.parseFrom(response).getResultList().stream()
        .map(SearchResult::getEntity)
        .toList();
  }

  private static String quoted(String text) {
    return '"' + text.replace("\\", "\\\\").replace("\"", "\\\"") + '"';
  }
}
