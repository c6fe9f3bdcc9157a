import java.nio.charset.StandardCharsets;
import java.util.List;
import org.PayPlugin.GooglePlayIABPlugin;
import org.zelco.app.AppActivity;
import org.zelco.app.ImageCrop;

/** Loads the game's library and the probe, whose paths are the arguments, and checks the calls in both directions. */
public class BridgeTest {
    private static native byte[] callJava();
    private static native byte[] runFrame();

    public static void main(String[] libraries) {
        for (String library : libraries)
            System.load(library);

        expect("id-v 手机🂡 42 4 VN v", text(callJava()));
        expect(List.of("removeLaunchImage", "LaunchAppURL https://example.org/🂡", "updateversion https://example.org/new",
                       "onSMSV2Pay 1 2 3 4 5 6 7 true", "onPayByCashcard 1 2 3 5 4 6 7", "openCamera", "openPhoto",
                       "ReqItemInfo chips ", "ExitGame"),
               AppActivity.calls);

        AppActivity.calls.clear();
        AppActivity.nativeOnLogoutGame(3);
        ImageCrop.onImageSaved("/🂡.jpg");
        AppActivity.nativeOnNetChange(1);
        AppActivity.nativeOnSetNetType(2);
        AppActivity.nativeOnEnterRoom(77);
        for (String text : new String[] {null, "{\"productId\":\"a\"}"}) {
            GooglePlayIABPlugin.nativeOnReceiveItemInfo(text == null ? null : "[" + text + "]");
            GooglePlayIABPlugin.nativeOnVerify(text);
            GooglePlayIABPlugin.nativeOnPurchased(text, null);
            GooglePlayIABPlugin.nativeOnRestore(text, "signature");
        }
        GooglePlayIABPlugin.nativeOnFailed("b", null);
        expect("c1;t2;r77;pay 2 1 0 {\"productId\":\"a\"};frame;x3;/🂡.jpg;", text(runFrame()));
        // A purchase made or handed over again stays open until the game has kept its report.
        expect(List.of("PayStart a payload", "PayEnd b"), AppActivity.calls);
    }

    private static String text(byte[] bytes) {
        return new String(bytes, StandardCharsets.UTF_8);
    }

    private static void expect(Object expected, Object actual) {
        if (!expected.equals(actual))
            throw new AssertionError("expected " + expected + " but got " + actual);
    }
}
