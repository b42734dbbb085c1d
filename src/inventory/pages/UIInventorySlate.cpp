#include "inventory/pages/UIInventorySlate.h"

#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"

DEFINE_TYPE(UIInventorySlate);

namespace {

constexpr uint32_t kFusionCondition = 1014;

} // namespace

const std::map<int32_t, int32_t> UIInventorySlate::pairTabType{
    {1078, 1071}, {1079, 1072}, {1080, 1073}, {1081, 1074}, {1082, 1075}, {1083, 1076}, {1084, 1077},
};

const std::map<int32_t, std::array<int32_t, 4>> UIInventorySlate::dicItemID{
    {71, {200101, 20, 4, 0}}, {72, {201101, 21, 4, 0}}, {73, {202101, 22, 4, 0}}, {74, {203101, 23, 4, 0}},
    {75, {204101, 24, 4, 0}}, {76, {205101, 25, 4, 0}}, {77, {206101, 26, 4, 0}}, {78, {207101, 20, 4, 1}},
    {79, {208101, 21, 4, 1}}, {80, {209101, 22, 4, 1}}, {81, {210101, 23, 4, 1}}, {82, {211101, 24, 4, 1}},
    {83, {212101, 25, 4, 1}}, {84, {213101, 26, 4, 1}}, {85, {214101, 27, 5, 0}}, {86, {215101, 28, 5, 0}},
    {87, {216101, 29, 5, 0}}, {88, {217101, 30, 5, 0}}, {89, {218101, 31, 5, 0}},
};

int32_t UIInventorySlate::GroupTabIndex = kBase;

int32_t UIInventorySlate::CompleteElements() {
    return Zelqor::Extensions_Struct::GetGradeMaxCount(GameData::Inst()->UserData()->SlateData);
}

bool UIInventorySlate::FusionOpen() {
    return TableHelper::CheckCondition(kFusionCondition);
}
