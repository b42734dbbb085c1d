"""The remote control for tests and scenarios: POST /sandbox/COMMAND with the arguments as a JSON object, and the
header "Authorization: Bearer TOKEN" with the token that the server printed beside this address.

A request is named as in the rules: "ZONE_END", a web method such as "login", or "startup" and "archive".
"""

import inspect
import json
import secrets
import traceback
from datetime import timedelta

from aiohttp import web

from sandbox.server import (
    abilities,
    arcana,
    assets,
    clock,
    downloads,
    faults as trouble,
    game,
    guilds,
    presets,
    records,
    registry,
)
from sandbox.server.rules import auction, chat, contest, ranking, wallet
from sandbox.server.rules import guild as guild_rules
from sandbox.server.rules import mail as mail_rules
from sandbox.server.rules import mine_barracks as barracks_rules
from sandbox.server.rules import titles as title_rules
from sandbox.server.rules.options import option_lines
from sandbox.server.script import Intercept
from sandbox.wire.enums import eAUTHTYPE, ePOINT

PREFIX = "/sandbox/"
COMMANDS = {}


def command(function):
    COMMANDS[function.__name__] = function
    return function


def _one_of(value, choices):
    if value not in choices:
        raise ValueError(f"{value!r} is none of {', '.join(choices)}")
    return value


def _player(server, playerid):
    player = server.store.load(playerid or server.store.newest_player())
    if not player:
        raise ValueError("there is no such player")
    return player


# What the server has seen


@command
def requests(server, request=None):
    """Gives the names of all requests so far, or the bodies of those of one name."""
    seen = server.script.requests
    return [each["body"] for each in seen if each["name"] == request] if request else [each["name"] for each in seen]


@command
def take_problems(server):
    problems, server.script.problems = server.script.problems, []
    return problems


@command
def connections(server):
    return {"open": len(server.game.connections), "logged_in": len(server.game.logged_in())}


@command
def addresses(server):
    return {"control": server.control_port, "game": server.game.port, "web": server.web_port}


# Players. Without a playerid, a command means the newest player.


@command
def prepare(server, preset, nickname=None):
    """Chooses what new players start as. With a nickname, the first new account takes it and is not asked for one;
    once a player has that name, the next new account is asked, as it would be without one.
    """
    server.script.preset = _one_of(preset, presets.PRESETS)
    server.script.nickname = nickname


@command
def create_player(server, preset="new", nickname="Tester", authtype=eAUTHTYPE.AUTHTYPE_DEVICE, account=None):
    """Makes an account with a player, and gives all that a client would have got on the way."""
    store = server.store
    sign_in = store.add_sign_in(authtype, account or secrets.token_hex(8), store.add_account())
    created = presets.create(store, sign_in.account, nickname, _one_of(preset, presets.PRESETS))
    credentials = {"otp": store.issue_otp(sign_in.account), "cookie": store.open_session(sign_in)}
    return {"accountid": sign_in.account, "playerid": created.id, **credentials}


@command
def player(server, playerid=None):
    return abilities.user_data(_player(server, playerid))


def _bless(members):
    lines = option_lines(members.get("RandomAbility", []))
    lines += [records.make("_RANDOM_ABILITY") for _ in range(5 - len(lines))]
    return records.make("_BLESS_DATA", **(members | {"RandomAbility": lines}))


@command
def edit_player(
    server,
    playerid=None,
    fields=None,
    points=None,
    items=None,
    skills=None,
    pieces=None,
    owned=None,
    growth=None,
    titles=None,
):
    """Sets members of the record and points by name, adds items by id, and sets members of skills by id. Each of
    `pieces` is one figure, card or trophy, given with the members of its record that it names. `owned` sets members
    of the records of owned items by id; an option line may be given by its nGroup and nGrade alone. `growth` sets
    members of the growth record; each of its blessings is given with the members that it names. `titles` sets
    members of the records of titles by id.

    A player moved on to a zone or a level has bought the packages that they unlock, as one made there would have.
    The client sees it at its next log-in.
    """
    edited = _player(server, playerid)
    edited.record = records.make("_USER_DATA", **(edited.record | (fields or {})))
    for name, amount in (points or {}).items():
        edited.points[ePOINT[name]] = amount
    for item_id, count in (items or {}).items():
        edited.give(int(item_id), count)
    for piece in pieces or []:
        if lines := piece.get("RandomAbility"):
            piece = piece | {"RandomAbility": option_lines(lines)}
        edited.add_piece(**piece)
    for item_id, members in (owned or {}).items():
        item = edited.item(int(item_id))
        if item is None:
            raise ValueError(f"the player owns no {item_id}")
        if lines := members.get("RandomAbility"):
            members = members | {"RandomAbility": option_lines(lines)}
        item.update(records.make("_ITEM_DATA", **(item | members)))
    if growth:
        if blesses := growth.get("Bless"):
            growth = growth | {"Bless": [_bless(bless) for bless in blesses]}
        edited.record["GrowthData"] = records.make("_GROWTH_DATA", **(edited.record["GrowthData"] | growth))
    for skill in edited.record["SkillData"]:
        skill.update((skills or {}).get(str(skill["nSkillID"]), {}))
    if "nMaxZone" in (fields or {}) or "LEVEL" in (points or {}):
        presets.buy_reached_packages(edited)
        title_rules.catch_up(edited)
    for title_id, members in (titles or {}).items():
        title = next((each for each in edited.record["TitleData"] if each["nTitleID"] == int(title_id)), None)
        if title is None:
            raise ValueError(f"the player has no record of title {title_id}")
        title.update(records.make("_TITLE_DATA", **(title | members)))
    server.store.save(edited)


@command
def auction_settle(server, state, playerid=None, auctionid=None):
    """Sells ("sold") or expires ("expired") one of the player's listings on sale, the oldest unless one is named.
    Gives its id. The client sees it at its next look at the player's listings."""
    player = _player(server, playerid)
    listing = auction.settle(player, _one_of(state, ("sold", "expired")), auctionid)
    server.store.save(player)
    return listing


@command
def link_code(server, code):
    """Fixes the code for moving an account, so that a script can type it on another device."""
    server.script.link_code = str(code)


# The game connection


@command
async def push(server, name, fields=None, repeat=None):
    """Pushes to every player logged in. `repeat` maps text fields to counts: each such text is repeated so many times,
    for a push larger than a command may be."""
    fields = dict(fields or {})
    for field, count in (repeat or {}).items():
        fields[field] = fields.get(field, "") * int(count)
    for connection in server.game.logged_in():
        message = game.packet(records.PUSHES[name], fields, server.store.load(connection.player_id))
        await connection.send(message)


@command
async def reward(server, items, playerid=None, shown=0):
    """Gives item id -> count with a reward push."""
    rewarded = _player(server, playerid)
    rewarded.reward({int(item_id): count for item_id, count in items.items()}, shown)
    server.store.save(rewarded)
    for connection in server.game.logged_in(rewarded.id):
        for message in game.pushes_of(rewarded):
            await connection.send(message)


@command
async def new_day(server, playerid=None, period="day"):
    """Begins a new day, week or month for the player, as the server's midnight would: each feature starts its limits
    again, and the client hears of it by the daily-information push."""
    player = _player(server, playerid)
    for step in registry.NEW_DAY_STEPS:
        step(player, _one_of(period, ("day", "week", "month")))
    for counter in player.record["LimitCount"]:
        counter["nCount"] = 0
    player.notes["ad_day"] = clock.to_wire(clock.now())["nDate"]
    player.record["DateTime"][:3] = map(clock.to_wire, clock.next_resets())
    server.store.save(player)
    kind = records.PUSHES["DAILY_INFO"]
    fields = {key: player.record[key] for key in records.types(kind) if key in player.record}
    fields["PlunderTicket"] = player.points[ePOINT.PLUNDER_TICKET]
    for connection in server.game.logged_in(player.id):
        for message in game.pushes_of(player):
            await connection.send(message)
        await connection.send(game.packet(kind, fields, player))


@command
async def send_bytes(server, values):
    for connection in list(server.game.connections):
        await connection.write(bytes(values))


@command
async def close(server, code):
    for connection in list(server.game.connections):
        await connection.close(code)


@command
async def disconnect(server):
    await server.game.hang_up_all()


@command
async def offline(server, on=True):
    """Hangs up on everything but these commands."""
    server.script.offline = on
    if on:
        server.game.refuse_connections()
        await server.game.hang_up_all()
    else:
        await server.game.open()


# The partner wallet


@command
def partner_fail(server, method, times=1):
    """Makes the next calls of a partner method fail as the partner fails: "status" false, or "returncode" 0 for the
    game server's "checkregion" (the region refusal), "getemail" and "getvornexdata". Nothing changes."""
    failures = server.script.partner_failures
    failures[_one_of(method, sorted(wallet.FALLIBLE))] = failures.get(method, 0) + int(times)


@command
def partner(server, playerid=None, balance=None, email=None):
    """Gives the player's wallet at the partner and the e-mail that it is linked to, after setting its token balance
    or that e-mail ("" unlinks it, as for a player who has never logged in)."""
    player = _player(server, playerid)
    if balance is not None:
        player.points[ePOINT.ANCIENT_ESSENCE] = int(balance)
    if email:
        player.notes["wallet_email"] = email
    elif email is not None:
        player.notes.pop("wallet_email", None)
    server.store.save(player)
    return {"email": wallet.linked_email(player), "balance": player.points[ePOINT.ANCIENT_ESSENCE]} | wallet.wallet(
        player
    )


# The next requests of one name; all of them with times 0


# The Dungeon Master contest


@command
async def sample_name(server, number, nickname):
    """Renames the sample player of that number (from 0) in the ranking and on its sheet; gives its player id."""
    ranking.rename(int(number), str(nickname))
    return {"playerid": ranking.FIRST_SAMPLE_ID + int(number)}


@command
async def contest_match(server, playerid=None):
    """Gathers the party of a registered player: a push for each member that joins, then the party's end."""
    player = _player(server, playerid)
    pushes = contest.gather(player)
    server.store.save(player)
    await _send_pushes(server, player, pushes)


@command
async def contest_season(server, season, playerid=None):
    """Makes another season the running one for the player, as the season's change would."""
    player = _player(server, playerid)
    pushes = [contest.change_season(player, int(season))]
    server.store.save(player)
    await _send_pushes(server, player, pushes)


# Chat


async def _send_queued(server, player):
    server.store.save(player)
    for connection in server.game.logged_in(player.id):
        for message in game.pushes_of(player):
            await connection.send(message)
    player.pushes.clear()


@command
def chat_hush(server, on=True, playerid=None):
    """Hushes the sample players, or lets them talk again."""
    player = _player(server, playerid)
    player.notes["chat_hushed"] = bool(on)
    server.store.save(player)


@command
async def chat_say(server, text, channel=chat.NORMAL, talker=0, lost=False, playerid=None):
    """Has a sample player (by its place in the list) say a line in the player's room of a channel; the player hears
    it at once, unless the push is lost on the way (then only a history has it)."""
    player = _player(server, playerid)
    line = chat.say(player, int(channel), text, chat.TALKERS[int(talker)])
    if lost:
        chat.forget_fresh(player)
    else:
        chat.deliver(player)
    await _send_queued(server, player)
    return chat.wire(line)


@command
async def chat_beat(server, times=1, playerid=None):
    """Runs that many beats of the player's chat at once, as its timer would: the sample players speak in every room
    that the player hears, and the player hears it. They speak while the chat is hushed too, whose timer stays still
    meanwhile, so the script knows which lines come."""
    player = _player(server, playerid)
    for _ in range(int(times)):
        chat.beat(player, even_hushed=True)
        await _send_queued(server, player)
    server.store.save(player)


@command
async def chat_join_guild(server, playerid=None):
    """Makes the player a member of the sample guild, and pushes the guild's history."""
    player = _player(server, playerid)
    chat.join_guild(player)
    await _send_queued(server, player)
    return {"nGuildID": player.record["nGuildID"]}


@command
async def chat_ban(server, minutes=60, playerid=None):
    """Bans the player from chat for that long; the ban is lifted at the first beat of chat after its end."""
    player = _player(server, playerid)
    chat.ban(player, float(minutes))
    await _send_queued(server, player)
    return player.record["DateTime"][3]


@command
def chat_reports(server, playerid=None):
    """The players that the player has reported."""
    return _player(server, playerid).notes.get("chat_reports", [])


# Guilds. Sample players and the officers of sample guilds act; the player hears of it as from the real server.


async def _guild_change(server, player, change):
    """Runs change(world, player) on the guilds and the player, keeps both and sends what it pushed."""
    world = guilds.load()
    guild_rules.settle(world, player)
    result = change(world, player)
    guilds.save(world)
    await _send_queued(server, player)
    return result


def _own_guild(world, player):
    guild, _ = guilds.membership(world, player.id)
    if guild is None:
        raise ValueError("the player is in no guild")
    return guild


def _pick_applicant(guild, applicant):
    waiting = guilds.applicants_of(guild)
    entry = next((each for each in waiting if applicant in (None, each["nPlayerID"])), None)
    if entry is None:
        raise ValueError("the guild has no such applicant")
    return entry


@command
async def guild_apply(server, count=1, guildid=None, playerid=None):
    """Sample players without a guild apply to the player's guild (or another): the officers see them at the push.
    Gives their ids."""

    def change(world, player):
        guild = guilds.guild(world, guildid) if guildid else _own_guild(world, player)
        added = [guild_rules.apply_as_sample(world, guild, player.random) for _ in range(int(count))]
        guild_rules.push_to_member(world, player, guild)
        return [entry["nPlayerID"] for entry in added if entry]

    return await _guild_change(server, _player(server, playerid), change)


@command
async def guild_answer(server, guildid, accept=True, playerid=None):
    """The master of a guild answers the player's application to it: the player hears the answer by the pushes of the
    application list and of its guild state, and, when accepted, of the guild."""

    def change(world, player):
        guild = guilds.guild(world, guildid)
        if guild is None or guildid not in guilds.applications(world, player.id):
            raise ValueError("the player has not applied to that guild")
        if accept and len(guilds.members_of(guild)) >= guild_rules.capacity():
            raise ValueError("the guild is full")
        guild_rules.answer(world, guild, player.id, bool(accept), player)
        return player.record["nGuildID"]

    return await _guild_change(server, _player(server, playerid), change)


@command
async def guild_take(server, applicant=None, accept=True, push=True, playerid=None):
    """Another officer of the player's guild accepts (or refuses) an applicant, the first unless one is named. Without
    the push the player's list still shows the applicant. Gives the applicant's id."""

    def change(world, player):
        guild = _own_guild(world, player)
        entry = _pick_applicant(guild, applicant)
        if accept and len(guilds.members_of(guild)) >= guild_rules.capacity():
            raise ValueError("the guild is full")
        guild_rules.answer(world, guild, entry["nPlayerID"], bool(accept))
        if push:
            guild_rules.push_to_member(world, player, guild)
        return entry["nPlayerID"]

    return await _guild_change(server, _player(server, playerid), change)


@command
async def guild_expel(server, playerid=None):
    """The master of the player's guild expels the player."""

    def change(world, player):
        guild_rules.expel(world, _own_guild(world, player), player)

    await _guild_change(server, _player(server, playerid), change)


@command
async def guild_fill(server, count=None, playerid=None):
    """Sample members join the player's guild, as many as it has room for unless a count is given."""

    def change(world, player):
        guild = _own_guild(world, player)
        room = guild_rules.capacity() - len(guilds.members_of(guild))
        for entry in guild_rules.sample_newcomers(world, room if count is None else int(count), player.random):
            guilds.enrol(guild, entry)
        guild_rules.push_to_member(world, player, guild)
        return len(guilds.members_of(guild))

    return await _guild_change(server, _player(server, playerid), change)


@command
async def guild_age(server, days=1.5, playerid=None):
    """Moves the player's joining of its guild that many days back, as if it had been a member since."""

    def change(world, player):
        guild = _own_guild(world, player)
        entry = guilds.entry_of(guild, player.id)
        joined = guilds.stamp(clock.now() - timedelta(days=float(days)))
        entry.update(fJoinTimeDate=joined["nDate"], fJoinTimeTime=joined["nTime"])
        guild_rules.push_to_member(world, player, guild)

    await _guild_change(server, _player(server, playerid), change)


@command
async def guild_edit(server, fields, member=None, playerid=None):
    """Sets members of an entry of the player's guild (a _GUILD_MEMBER_DATA), the player's own unless another is
    named, such as its points or the diamonds that it spent today; the player hears of it by the guild's push."""

    def change(world, player):
        guild = _own_guild(world, player)
        entry = guilds.entry_of(guild, int(member or player.id))
        if entry is None:
            raise ValueError("the guild has no such member")
        entry.update(records.make("_GUILD_MEMBER_DATA", **(entry | fields)))
        guild_rules.push_to_member(world, player, guild)
        return entry

    return await _guild_change(server, _player(server, playerid), change)


@command
def guild_penalty(server, hours=0, playerid=None):
    """Sets the end of the player's leave penalty that many hours from now; 0 ends it. The client sees it at its next
    log-in."""
    player = _player(server, playerid)
    player.record["LastGuildTime"] = clock.to_wire(clock.now() + timedelta(hours=float(hours)))
    server.store.save(player)
    return player.record["LastGuildTime"]


@command
def mail_expire(server, title, playerid=None):
    """Lets the player's unclaimed letter whose title key is that run out now, as its time would while the mailbox is
    open: the list that the client holds still shows it, and the server refuses it."""
    player = _player(server, playerid)
    mail = mail_rules.waiting_letter(player, title)
    if not mail:
        raise ValueError(f"there is no unclaimed letter {title!r}")
    mail["expiretime"] = clock.to_web(clock.now() - timedelta(seconds=1))
    server.store.save(player)


@command
def mine_barrack(server, attack=None, gauge=None, playerid=None):
    """Sets the attack team (serials by place) and the soldier gauge of the player's barracks. The client sees them at
    the base's next load."""
    player = _player(server, playerid)
    barrack = arcana.base(player).get("Barrack")
    if barrack is None:
        raise ValueError("the player has no barracks")
    if attack is not None:
        barrack["AttackEquip"] = [int(serial) for serial in attack]
    if gauge is not None:
        barrack["nSoldierGage"] = int(gauge)
    server.store.save(player)
    return barrack


@command
def guild(server, guildid=None, playerid=None):
    """Gives the player's guild (or another) as the client would get it."""
    world = guilds.load_view()
    found = guilds.guild(world, guildid) if guildid else guilds.membership(world, _player(server, playerid).id)[0]
    return guild_rules.wire_guild(world, found)


async def _send_pushes(server, player, pushes):
    for connection in server.game.logged_in(player.id):
        for name, fields in pushes:
            await connection.send(game.packet(records.PUSHES[name], fields, player))


@command
def delay(server, request, seconds, times=1):
    server.script.intercepts.append(Intercept(request, times, delay=seconds))


@command
def refuse(server, request, code, fields=None, times=1):
    server.script.intercepts.append(Intercept(request, times, code=code, fields=fields or {}))


@command
def drop(server, request, times=1):
    server.script.intercepts.append(Intercept(request, times, drop=True))


@command
def answer(server, request, body, status=200, times=1, padding=0):
    """Answers a web method with this very text, or the JSON of anything else; with `padding`, that many blanks follow
    it, which JSON allows: a large answer made here, which its asker need not send."""
    text = body if isinstance(body, str) else json.dumps(body)
    text += " " * int(padding)
    server.script.intercepts.append(Intercept(request, times, status=status, body=text))


@command
def faults(server, seed=0, rate=trouble.Faults.rate):
    """From now on delays, refuses, drops and hangs up at random, drawing from the seed; rate 0 stops it.

    Gives what was dealt so far, as [request, kind] pairs.
    """
    dealt = server.script.faults.dealt if server.script.faults else []
    server.script.faults = trouble.Faults(seed, server.game, rate) if rate > 0 else None
    return dealt


@command
def clear_intercepts(server):
    server.script.intercepts.clear()


@command
def intercepts(server, request=None):
    """Gives how many more requests each intercept of that request, or of any, is to change; 0 is for ever."""
    return [each.times for each in server.script.intercepts if request in (None, each.request)]


# The start-up


@command
def notice(server, message, type=1, link=""):
    period = {"datestart": clock.now() - timedelta(days=1), "dateend": clock.now() + timedelta(days=365)}
    entry = {"version": "", "flag": 1, "type": type, "title": "", "message": message, "link": link}
    server.script.notices = [entry | {key: f"{moment:%Y%m%d%H%M%S}" for key, moment in period.items()}]


@command
def announce_version(server, version):
    server.script.latest_version = version


@command
def startup(server, state):
    server.script.startup = _one_of(state, downloads.STARTUP_STATES)


@command
def archive(server, state, pieces=1, seconds=0):
    """With pieces, the body of a download comes in so many, the first at once and the last after the seconds."""
    server.script.archive = _one_of(state, downloads.ARCHIVE_STATES)
    server.script.archive_pieces, server.script.archive_seconds = int(pieces), float(seconds)


@command
def publish_assets(server, version, **options):
    """Serves that version of the bundles at /assets, and gives the folder of the files. See assets.publish."""
    assets.publish(server.assets_dir, version, **options)
    return str(server.assets_dir)


@command
def workshop_ready(server, workshop=0, playerid=None):
    """Brings the end of a workshop's making to now, as if its time had run out while the client waited on virtual
    time; the next load of the base finds it finished."""
    from sandbox.server.rules import mine_workshop

    player = _player(server, playerid)
    ends = mine_workshop.hurry(player, int(workshop))
    server.store.save(player)
    return ends


def _check_caller(request):
    """Only whoever read the token that the server printed may steer it, and only by its own address: the Host of a
    page's request that a name of the page's own leads here is that name."""
    server = request.app["server"]
    if request.host not in (f"127.0.0.1:{server.control_port}", f"localhost:{server.control_port}"):
        raise web.HTTPMisdirectedRequest(text="the remote control answers only under its own address")
    scheme, _, token = request.headers.get("Authorization", "").partition(" ")
    if scheme != "Bearer" or not secrets.compare_digest(token.encode(), server.remote_token.encode()):
        raise web.HTTPUnauthorized(text="the remote control needs the token that the server printed")
    # A web page cannot send this type to another origin unasked.
    if request.content_type != "application/json":
        raise web.HTTPUnsupportedMediaType()


async def _handle(request):
    _check_caller(request)
    try:
        result = COMMANDS[request.match_info["command"]](request.app["server"], **await request.json())
        return web.json_response(await result if inspect.isawaitable(result) else result)
    except Exception:
        raise web.HTTPBadRequest(text=traceback.format_exc(limit=-1))


ROUTES = [web.post(PREFIX + "{command}", _handle)]


# The base


@command
def mine_age(server, minutes, playerid=None):
    """Moves every timer of the player's base that much earlier, as if that much time had passed; the next load
    finishes what ran out."""
    player = _player(server, playerid)
    arcana.age(arcana.base(player), timedelta(minutes=float(minutes)))
    server.store.save(player)


@command
def mine_edit(server, mine=0, playerid=None, **members):
    """Sets members of one mine of the player's base (its place, 0 to 2); `gauge` and `barrack_level` set the soldier
    gauge and the barracks' level."""
    player = _player(server, playerid)
    base = arcana.base(player)
    for member, key in (("gauge", "nSoldierGage"), ("barrack_level", "nLevel")):
        if member in members:
            barrack = base.get("Barrack")
            if not barrack:
                raise ValueError("the base has no barrack")
            barrack[key] = int(members.pop(member))
    target = base["Mine"][int(mine)]
    target.update(records.make("_MINE_DATA", **(target | members)))
    server.store.save(player)


@command
def barracks_soldiers(server, count=1, playerid=None):
    """Recruits that many soldiers into the player's barracks at once, as finished recruitments do; the next load of
    the base brings them."""
    player = _player(server, playerid)
    barracks_rules.recruit_at_once(player, int(count))
    server.store.save(player)
