// A stand-in for the phone app's host activity: its static methods, recording how native code called them.
package org.plumvale.test;

public final class TestHost {
  private static final StringBuilder calls = new StringBuilder();

  public static void exitGame() {
    calls.append("exitGame;");
  }

  // Reports the argument as code points, so that the native side can check it without decoding text.
  public static void unzipResources(String path) {
    calls.append("unzipResources(").append(codePoints(path)).append(");");
  }

  public static String getCashPath() {
    return "/data/cach\u00e9/\u5b57/\ud83d\ude00";
  }

  public static String echo(String text) {
    return text;
  }

  public static String nothing() {
    return null;
  }

  public static void fail() {
    throw new IllegalStateException("the host failed");
  }

  public static String takeCalls() {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  private static String codePoints(String text) {
    StringBuilder out = new StringBuilder();
    text.codePoints().forEach(c -> out.append(out.length() == 0 ? "" : " ").append(Integer.toHexString(c)));
    return out.toString();
  }
}
