package org.zelco.app;

import java.util.ArrayList;
import java.util.List;

/** Answers with fixed values and writes down the other calls. It leaves out hideNavigationBar on purpose. */
public class AppActivity {
    public static final List<String> calls = new ArrayList<>();

    public static void note(String... words) { calls.add(String.join(" ", words)); }

    public static native void nativeOnNetChange(int type);
    public static native void nativeOnSetNetType(int type);
    public static native void nativeOnLogoutGame(int code);
    public static native void nativeOnEnterRoom(int room);

    static String getUDID() { return "id"; }
    static String getDeviceName() { return "手机🂡"; }
    static int getBatteryInfo() { return 42; }
    static int IsApplicationAvilible(String name) { return name.length(); }
    static void removeLaunchImage() { note("removeLaunchImage"); }
    static void ExitGame() { note("ExitGame"); }
    static void ResetKeyStatus() { throw new IllegalStateException("thrown on purpose"); }
    static void LaunchAppURL(String url) { note("LaunchAppURL", url); }
    static Object cppCall_logsth() { return new AppActivity(); }
    void updateversion(String url) { note("updateversion", url); }

    static void onSMSV2Pay(String a, String b, String c, String d, String e, int f, String g, boolean h) {
        note("onSMSV2Pay", a, b, c, d, e, "" + f, g, "" + h);
    }

    static void onPayByCashcard(String a, String b, String c, String d, String e, String f, String g) {
        note("onPayByCashcard", a, b, c, d, e, f, g);
    }
}
