/*
 * Compares delegates by splitting them into single-target pieces and searching for one run of
 * pieces inside the other.
 */
#include "net/EventHelper.h"

#include "net/ListHelper.h"

namespace {

/// A delegate of any signature, for comparing only.
class Functions : private DelegateBase {
public:
    explicit Functions(const DelegateBase& delegate) : DelegateBase(delegate) {}

    std::vector<Functions> Split() const {
        std::vector<Functions> singles(Count(), *this);
        for (size_t i = 0; i < singles.size(); ++i)
            singles[i].targets = std::make_shared<Targets>(1, (*targets)[i]);
        return singles;
    }

    bool operator==(const Functions& other) const { return Equals(other); }
};

} // namespace

bool EventHelper::HasBound(const DelegateBase& publisher, const DelegateBase& handler) {
    // For a publisher A, B, C the handler B, C is found at 1, while A, C gives -1.
    return handler && ListHelper::SublistIndex(Functions(publisher).Split(), Functions(handler).Split()) >= 0;
}
