package com.corvane.app.android.jni;

/**
 * The native methods of libOstridJNI.so. Any thread may call them at any time; none throws.
 * Requests and responses are serialised messages of the package com.corvane.proto.
 */
public final class EmbeddedEntityJNI {
  static {
    System.loadLibrary("OstridJNI");
  }

  private EmbeddedEntityJNI() {}

  /**
   * Opens the map. After a success further calls keep that map, and only read entity_crash_log
   * again to set up crash dumps where no earlier call has; after a failure, try again.
   */
  public static native boolean Initialize(String configDir, String dataDir);

  /** An EntitySearchResponse for an EntitySearchRequest; null when there is no result. */
  public static native byte[] Search(byte[] request);

  /** An EntitySuggestionsResponse for an EntitySuggestionsRequest; null when there is no result. */
  public static native byte[] Suggestion(byte[] request);

  /** The version of the map format that the library reads; 0 until Initialize has succeeded. */
  public static native int GetDataFormatVersion();
}
