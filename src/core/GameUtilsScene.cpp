/*
 * Finds, removes, reorders and scrolls scene objects. The functions that remove children differ
 * only in the test they give DestroyChildren(), which passes each match to HideDestroy(). Both
 * Snap functions use SnapFraction() to turn a cell number into a share of the scroll range. The
 * parents and scroll views passed in must exist.
 */
#include "core/CoreHooks.h"
#include "core/GameUtils.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/controls/ScrollView.h"

#include <algorithm>

namespace GameUtils {
namespace {

void DestroyChildren(const Ref<SceneObject>& parent, int32_t startIndex, auto isWanted) {
    const std::vector<Ref<SceneObject>> children = parent->Children();
    // Walks a copy of the list from the end, since hiding one child may run code that destroys
    // others; those are then empty and are skipped. A negative start counts as 0.
    for (auto i = std::ssize(children) - 1; i >= std::max(startIndex, 0); --i)
        if (children[i] && isWanted(children[i]))
            HideDestroy(children[i]);
}

float SnapFraction(float cellSize, float spacing, int32_t index, float range) {
    // Cells of 100 with a spacing of 10 put index 3 at 330, which is 0.5 of a range of 660.
    // Content that fits has no range to divide by and gives 0.
    return range > 0 ? Clamp01((cellSize + spacing) * static_cast<float>(index) / range) : 0;
}

} // namespace

Ref<SceneObject> FindChildByName(std::string_view ThisName, const Ref<SceneObject>& ThisGObj) {
    return !ThisGObj || ThisGObj->Name() == ThisName ? ThisGObj : ThisGObj->FindDescendant(ThisName);
}

Ref<SceneObject> FindOrCreate(std::string_view name) {
    const Ref<SceneObject> found = Scene::FindObject(name);
    return found ? found : SceneObject::Create(std::string(name));
}

void HideDestroy(Ref<SceneObject> go) {
    if (go)
        go->SetActive(false);
    // Tested again because deactivating may run code that has already destroyed the object.
    if (go)
        go->Destroy();
}

// An empty `except` matches no child, so all of them go.
void DestroyAllChild(const Ref<SceneObject>& trans, const Ref<SceneObject>& except) {
    DestroyChildren(trans, 0, [&](const Ref<SceneObject>& child) { return child != except; });
}

void DestroyAllChild(const Ref<SceneObject>& trans, int32_t startIndex) {
    DestroyChildren(trans, startIndex, [](const Ref<SceneObject>&) { return true; });
}

void DestroyActiveChild(const Ref<SceneObject>& trans, int32_t startIndex) {
    DestroyChildren(trans, startIndex, [](const Ref<SceneObject>& child) { return child->ActiveSelf(); });
}

void SetAsLastSibling(const Ref<SceneObject>& transform) {
    transform->SetAsLastSibling();
    // Comes after the move, so that whoever answers can put the always-on-top objects back above
    // this one.
    CoreHooks::siblingRaised();
}

void ScrollTo(const Ref<ScrollView>& orig, int32_t index) {
    const Ref<UIRect> content = orig->Content();
    const std::vector<Ref<SceneObject>> children = content->Object()->Children();
    int32_t counted = 0;
    for (const Ref<SceneObject>& child : children) {
        // Inactive children are not counted: if the second of three is hidden, index 1 means the
        // third.
        if (child->ActiveSelf() && (counted++ == index || child == children.back())) {
            const float left = UIRect::Of(child)->WorldRect().x - content->WorldRect().x;
            // World distance is divided by the content's scale to get its own units: 300 at scale
            // 2 scrolls by 150.
            orig->SetScrollOffset({left / content->Object()->WorldScale().x, orig->ScrollOffset().y});
            return;
        }
    }
}

void SnapHorizontal(const Ref<ScrollView>& orig, float cellSizeX, float spacing, int32_t snapindex) {
    orig->SetHorizontalNormalizedPosition(SnapFraction(cellSizeX, spacing, snapindex, orig->ScrollRange().x));
}

void SnapVertical(const Ref<ScrollView>& orig, float cellSizeY, float spacing, int32_t snapindex) {
    // Vertical positions run from 1 at the start down to 0, hence the reversal.
    orig->SetVerticalNormalizedPosition(1 - SnapFraction(cellSizeY, spacing, snapindex, orig->ScrollRange().y));
}

} // namespace GameUtils
