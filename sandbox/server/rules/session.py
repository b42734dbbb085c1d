"""Entering and leaving the game. The connection has checked the one-time password before LOGIN gets here."""

from sandbox.server import abilities, clock
from sandbox.server.registry import rule
from sandbox.server.rules import auras, events, passes


@rule("LOGIN")
def log_in(player, request):
    record = player.record
    record.update(eAuthType=request.nAuthType, szAppVersion=request.szVersion, nZone=record["nSaveZone"])
    record["LastTime"] = clock.to_wire(clock.now())
    record["DateTime"][:3] = map(clock.to_wire, clock.next_resets())
    # A raid party lives only as long as the connection that formed it, as on the client.
    for key in ("started_zone", "deck", "raid_party"):
        player.notes.pop(key, None)
    auras.renew_ad_views(player)
    passes.open_steps(player, push=False)
    events.open_events(player)
    return {
        "nSequenceID": player.next_number("log_ins"),
        "UserData": abilities.user_data(player),
        "ServerTime": clock.to_wire(clock.now()),
    }


@rule("LOGOUT", "HEARTBEAT")
def acknowledge(player, request):
    pass
