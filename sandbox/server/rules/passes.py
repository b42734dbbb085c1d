"""The passes: steps that open with the hero's level or the highest cleared stage, each with a free reward and one
that only the bought pass pays."""

from sandbox.server import records, tables
from sandbox.server.registry import new_player, require, rule
from sandbox.wire.enums import ePASSTYPE, ePOINT, eUI
from sandbox.wire.errors import ErrorCode

NOT_REACHED, CLAIMABLE, CLAIMED = 0, 1, 2


def _steps():
    return tables.table("IG_shop_pass")


def bought(player, shop_id):
    """A pass is bought once the player has a purchase record of its product."""
    return any(record["nShopID"] == shop_id for record in player.record["LimitShopData"])


# The level that opens the steps of each kind of level pass: the hero's, and the awakening level past the cap.
LEVELS = {ePASSTYPE.PASSTYPE_LEVEL: ePOINT.LEVEL, ePASSTYPE.PASSTYPE_LEVEL2: ePOINT.LEVEL2}


def _reached(player, step):
    if step["dwpasstype"] in LEVELS:
        return player.points[LEVELS[step["dwpasstype"]]] >= step["dwtrigger"]
    return player.record["nMaxZone"] >= step["dwtrigger"]


@new_player
def give_passes(player):
    """A record for every pass and every one of its steps, none of them reached."""
    passes = {}
    for key, step in sorted(_steps().items()):
        rewards = passes.setdefault(step["dwopen"], [])
        rewards.append(records.make("_PASS_REWARD", nPassID=key))
    player.record["Pass"] = [
        records.make("_PASS_DATA", nShopID=shop_id, PassReward=rewards) for shop_id, rewards in sorted(passes.items())
    ]


def _pass(player, shop_id):
    return next((each for each in player.record["Pass"] if each["nShopID"] == shop_id), None)


def _reward(pass_data, pass_id):
    return next((each for each in pass_data["PassReward"] if each["nPassID"] == pass_id), None)


def open_steps(player, push=True):
    """Opens the steps that the player has reached, pushing each unless the whole record goes out anyway; marks the
    passes that are bought."""
    for pass_data in player.record["Pass"]:
        pass_data["nTicket"] = int(bought(player, pass_data["nShopID"]))
        for reward in pass_data["PassReward"]:
            step = _steps().get(reward["nPassID"])
            if not step or not _reached(player, step):
                continue
            opened = False
            for state in ("nNormal", "nPremium"):
                if reward[state] == NOT_REACHED:
                    reward[state], opened = CLAIMABLE, True
            if opened and push:
                fields = {key: reward[key] for key in ("nPassID", "nNormal", "nPremium")}
                player.push("PASS_UPDATE", nShopID=pass_data["nShopID"], **fields)


def _claim(reward, premium, gains):
    """Marks one reward claimed and adds what it pays to `gains`."""
    step = tables.row("IG_shop_pass", reward["nPassID"])
    state, item, count = (
        ("nPremium", step["dwpremium"], step["dwpremiumcount"])
        if premium
        else ("nNormal", step["dwnormal"], step["dwnormalcount"])
    )
    reward[state] = CLAIMED
    gains[item] = gains.get(item, 0) + count


@rule("PASS_REWARD")
def claim_reward(player, request):
    open_steps(player, push=False)
    pass_data = _pass(player, request.nShopID)
    reward = pass_data and _reward(pass_data, request.nPassID)
    require(reward and request.nPremium in (0, 1), ErrorCode.ERROR_TABLE)
    if request.nPremium:
        require(bought(player, request.nShopID), ErrorCode.ERROR_CONDITION)
    require(reward["nPremium" if request.nPremium else "nNormal"] == CLAIMABLE, ErrorCode.ERROR_CONDITION)
    gains = {}
    _claim(reward, request.nPremium, gains)
    player.reward(gains, eUI.eUI_SHOP)
    return {
        "nShopID": request.nShopID,
        "nPassID": request.nPassID,
        "nNormal": reward["nNormal"],
        "nPremium": reward["nPremium"],
    }


@rule("PASS_REWARD_ALL")
def claim_all(player, request):
    open_steps(player, push=False)
    pass_data = _pass(player, request.nShopID)
    require(pass_data, ErrorCode.ERROR_TABLE)
    premium, gains = bought(player, request.nShopID), {}
    for reward in pass_data["PassReward"]:
        if reward["nNormal"] == CLAIMABLE:
            _claim(reward, False, gains)
        if premium and reward["nPremium"] == CLAIMABLE:
            _claim(reward, True, gains)
    require(gains, ErrorCode.ERROR_CONDITION)
    player.reward(gains, eUI.eUI_SHOP)
    return {"nShopID": request.nShopID, "PassReward": pass_data["PassReward"]}
