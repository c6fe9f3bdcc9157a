package org.PayPlugin;

import org.zelco.app.AppActivity;

public class GooglePlayIABPlugin {
    public static native void nativeOnReceiveItemInfo(String json);
    public static native void nativeOnPurchased(String json, String signature);
    public static native void nativeOnRestore(String json, String signature);
    public static native void nativeOnVerify(String json);
    public static native void nativeOnFailed(String productId, String message);

    static void ReqItemInfo(String ids) { AppActivity.note("ReqItemInfo", ids); }
    static void PayStart(String id, String payload) { AppActivity.note("PayStart", id, payload); }
    static void PayEnd(String id) { AppActivity.note("PayEnd", id); }
}
