"""Chat: the history, the block list."""

from sandbox.server.registry import rule


@rule("CHATBLOCKID_LIST")
def block_list(player, request):
    return {"blocklist": player.record["chatblockid"]}


@rule("PREVIOUS_CHAT")
def previous_chat(player, request):
    return {"chat": player.notes.get("chat", [])}
