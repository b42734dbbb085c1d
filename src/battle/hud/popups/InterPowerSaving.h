#pragma once

#include "protocol/Forward.h"
#include "ui/panels/InterBase.h"

class Image;
class ItemSlot;
class Slider;
class Sprite;
class Text;

/// Covers the battle with a dark summary, and meanwhile runs the game slowly, silently and undrawn.
/// `GameData::isPowerSaving` is true exactly while it is open. Its tallies restart at each opening.
class InterPowerSaving : public InterBase {
public:
    using Rewards = SharedList<Shared<Zelqor::Packet::_REWARD_ITEM>>;

    void OnOpen() override;
    void OnClose() override;

    /// A zone has ended with this return code. `repeat` is the stage controller's new `Pass`.
    void UpdateGameInfo(int32_t result, uint32_t nextZone, bool repeat, float battleTime);
    void UpdateGameInfo(const Rewards& rewardPoint, const Rewards& rewardItem);
    void AddReward(int32_t itemID, int64_t count);

    // Redraw the three blocks.
    void UpdateSystemInfo();
    void UpdateGameInfo();
    void UpdateRewardInfo();

private:
    /// The places in `points`.
    enum Total : size_t { kGold, kExperience, kEnchantStones, kTotalCount };

    void OnCreate() override;
    void OnUpdate() override;

    void ResetTallies();
    void DestroyRewardSlots();
    void AddPoints(int32_t itemID, int64_t count);
    void ShowStage(uint32_t zoneID, bool pass);
    void ShowExperienceKind();

    Ref<Slider> slider;
    Ref<Image> imgCharging;
    Ref<Image> imgBatteryStatus;
    /// Sprite names, from full to empty.
    std::vector<std::string> spriteBattery;
    Ref<Text> textCurrentTime;
    Ref<Text> textBattery;
    Ref<Text> textElapsedTime;
    /// Advancing, repeating.
    std::vector<Ref<SceneObject>> imgStageProgress;
    Ref<Text> textCurrentStage;
    Ref<Text> textClearTime;
    Ref<Text> textClearCount;
    Ref<Text> textFailCount;
    Ref<Text> textGold;
    Ref<Text> textEXP;
    Ref<Text> textEnchantStone;
    Ref<Text> textExpType;
    Ref<Image> imgEXP;
    Ref<ItemSlot> baseItem;
    Ref<SceneObject> parent;

    /// Slider lengths a second.
    float sliderRollbackSpeed = 2;
    bool isDrag = false;

    DateTime startTime;
    /// Item and count, in the order of first arrival.
    std::vector<std::pair<int32_t, int64_t>> listReward;
    std::vector<Ref<ItemSlot>> listItem;
    std::array<int64_t, kTotalCount> points{};
    // Only the clears of a repeated stage count toward the average.
    float clearTime = 0;
    int32_t clearCount = 0;
    int32_t totalClearCount = 0;
    int32_t failCount = 0;

    REFLECT(InterPowerSaving, InterBase,
            FIELDS(slider, imgCharging, imgBatteryStatus, spriteBattery, textCurrentTime, textBattery, textElapsedTime,
                   imgStageProgress, textCurrentStage, textClearTime, textClearCount, textFailCount, textGold, textEXP,
                   textEnchantStone, textExpType, imgEXP, baseItem, parent, sliderRollbackSpeed),
            OPERATIONS(UpdateSystemInfo));
};
