"""The mailbox."""

from sandbox.server.web_api import web_rule


@web_rule("loadmail", playerid=int)
def load_mail(call, body):
    return {"mails": call.own_player(body.playerid).notes.get("mails", [])}
