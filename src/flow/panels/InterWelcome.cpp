#include "flow/panels/InterWelcome.h"

#include "flow/panels/UIServerNode.h"
#include "ui/UIHooks.h"

DEFINE_TYPE(InterWelcome);

void InterWelcome::OnOpen() {
    InterBase::OnOpen();
    uiServerNode->SetServerNode(*GameData::Inst()->ServerGroup(), UIServerNode::kOneLine,
                                [self = Ref(this)](int32_t) { self->OnEnter(); });
}

void InterWelcome::OnEnter() {
    onEnterStart();
    UIHooks::playSoundEffect("start");
}
