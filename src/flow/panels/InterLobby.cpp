#include "flow/panels/InterLobby.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/panels/Backdrop.h"
#include "flow/state/GameData.h"

DEFINE_TYPE(InterLobby);

void InterLobby::OnCreate() {
    textVersion->SetText(Format("{0} ({1})", GameData::Inst()->AppVersion(), GameData::Inst()->BuildNumber()));
    FitToPicture(bg);
}
