"""Chat and mail."""

from sandbox.server.registry import rule
from sandbox.server.web_api import web_rule


@rule("CHATBLOCKID_LIST")
def block_list(player, request):
    return {"blocklist": player.record["chatblockid"]}


@rule("PREVIOUS_CHAT")
def previous_chat(player, request):
    return {"chat": player.notes.get("chat", [])}


@web_rule("loadmail", playerid=int)
def load_mail(call, body):
    return {"mails": call.own_player(body.playerid).notes.get("mails", [])}
