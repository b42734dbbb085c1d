#include "net/PushHooks.h"
#include "quests/guide/InterContentsGuide.h"

void ConnectGuide() {
    PushHooks::guideQuestsChanged.Connect([] { InterContentsGuide::LateRefresh(); });
}
