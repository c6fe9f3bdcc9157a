package org.zelco.app;

public class ImageCrop {
    public static native void onImageSaved(String path);

    static void openCamera() { AppActivity.note("openCamera"); }
    static void openPhoto() { AppActivity.note("openPhoto"); }
}
