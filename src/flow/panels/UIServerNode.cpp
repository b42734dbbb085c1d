#include "flow/panels/UIServerNode.h"

#include "engine/text/RichText.h"
#include "engine/widgets/graphics/Text.h"

DEFINE_TYPE(UIServerNode);

void UIServerNode::SetServerNode(const GameData::SERVERGROUP& server, Type type, Callback<int32_t> ret) {
    onClick = std::move(ret);
    serverID = server.servergroup;
    if (txtServerName) {
        txtServerName->SetText(type == kTwoLines ? server.GetString2() : server.GetString());
        txtServerName->SetGradient(GameData::GetServerColor(serverID));
    }
    txtNickName->SetText(RichText::Literal(server.nickname));
    txtNickName->Object()->SetActive(!server.nickname.empty());
    goCreatable->SetActive(server.nickname.empty());
    if (goChangeServer)
        goChangeServer->SetActive(false);
}

void UIServerNode::SelectNode(int32_t id) {
    goSelected->SetActive(id == serverID);
}
