#include "protocol/Compare.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/packets/RewardItem.h"

namespace Zelqor::Extensions_Packet {

namespace {

/// Ids up to this one are currencies and the like, which have no grade to go by.
constexpr int32_t kLastPlainItemID = 10000;

template <class T>
bool CopyElements(const SharedList<T>& target, const SharedList<T>& source) {
    if (!target || !source || std::ranges::equal(target, source))
        return false;
    std::copy_n(source.begin(), std::min(target.size(), source.size()), target.begin());
    return true;
}

} // namespace

int32_t CompareTo(const Shared<Packet::_REWARD_ITEM>& x, const Shared<Packet::_REWARD_ITEM>& y) {
    // A key that falls has its sides swapped.
    if (std::min(x->nItemID, y->nItemID) <= kLastPlainItemID)
        return Compare(std::tie(y->nSpecialFlag, x->nItemID, y->nCount),
                       std::tie(x->nSpecialFlag, y->nItemID, x->nCount));
    return Compare(std::tie(y->nSpecialFlag, y->gradeMain, y->equipItemType, x->gradeSub, y->nCount),
                   std::tie(x->nSpecialFlag, x->gradeMain, x->equipItemType, y->gradeSub, x->nCount));
}

bool Copy(const SharedList<int32_t>& orig, const SharedList<int32_t>& source) {
    return CopyElements(orig, source);
}

bool Copy(const SharedList<Shared<Struct::_PET_DECK>>& orig, const SharedList<Shared<Struct::_PET_DECK>>& source) {
    return CopyElements(orig, source);
}

} // namespace Zelqor::Extensions_Packet
