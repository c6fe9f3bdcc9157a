#pragma once

#include <string_view>

namespace engine {
class Node;
class Scene;
} // namespace engine

// Popups are children of the root scene and are found there by name. A dimming mask is the popup's sibling, one z-order
// below it, so set a popup's z-order before showing it. The popup's user data points at its mask.

/// How dark the usual mask is.
inline constexpr int kMaskAlpha = 148;

/// The z-orders on the root scene.
namespace popupZ {
/// The table's small boards and the forms of a phone account.
inline constexpr int kLow = 10000;
/// Nearly everything that a scene opens.
inline constexpr int kNormal = 20000;
inline constexpr int kPurchaseConfirmation = 20003;
/// These three are for what has to cover another popup.
inline constexpr int kHigh = 30000;
inline constexpr int kHigher = 40000;
inline constexpr int kHighest = 50000;
inline constexpr int kCoinShower = 80002;
inline constexpr int kGain = 80003;
} // namespace popupZ

/// How a popup appears: at once, at once over a mask, or growing in over a mask.
enum class Entrance { Plain, Dimmed, Growing };

/// Names the root scene, which is not kept alive by this. It may be one that is about to run; null goes back to
/// whichever scene is running.
void SetGlobalScene(engine::Scene* scene);
engine::Scene* GetGlobalScene();
engine::Node* GetChildFromRoot(std::string_view name);

/// Puts a popup on the root scene at that z-order. One that could not be made is null, and nothing happens.
void openPopup(engine::Node* popup, int zOrder, Entrance entrance = Entrance::Plain, int maskAlpha = kMaskAlpha);
/// Adds a node to the root scene at once.
void PopuAddToRoot(engine::Node* popup, bool withMask = false, int maskAlpha = kMaskAlpha);
/// Adds a popup over a mask and lets it grow in from half its size.
void ShowIt(engine::Node* popup, int maskAlpha = kMaskAlpha);
void ShowItParent(engine::Node* popup, engine::Node* parent);
/// Takes a popup and its mask, if it has one, over to another scene.
void movePopup(engine::Node* popup, engine::Scene& scene);

/// Keeps every touch from a node that is on its way out, and from all beneath it, so that the second click of a double
/// click does nothing. The shield is a child of the node, and works while that is visible.
engine::Node* addTouchShield(engine::Node* node);

/// Shrinks a popup to half its size, then removes it with its mask. It takes no more taps.
void DismissIt(engine::Node* popup);
/// Removes a popup and its mask at once.
void DismissItCallBack(engine::Node* popup);

/// These leave the mask where it is.
void DismissIt_NoBG(engine::Node* popup);
void DismissIt_NoBG_FadeOut(engine::Node* popup);
void DismissItCallBack_NoBG(engine::Node* popup);

/// DismissIt() for the root scene's child of that name, if there is one.
void RemovePopuUpView(std::string_view name);
/// The same at once.
void RemovePopuUpViewIm(std::string_view name);
/// The same at once, below a parent that may be null.
void RemovePopuUpViewImParent(engine::Node* parent, std::string_view name);
