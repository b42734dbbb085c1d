import json
import struct

from sandbox.server.rules.mine_looting import GAUGE_LOSS, TICKETS_A_DAY, outcome
from sandbox.tests.client import ServerTest, fetch
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode
from sandbox.world.contents.looting import TARGETS

UNGUARDED = next(target.player_id for target in TARGETS if not any(target.guards))
PROTECTED = next(target.player_id for target in TARGETS if target.protected)
GUARDED = next(target.player_id for target in TARGETS if any(target.guards) and not target.protected)


class MineLootingTest(ServerTest):
    def web(self, client, method, **body):
        address = f"http://127.0.0.1:{self.server.command('addresses')['web']}/users/{method}"
        with fetch(address, body, "POST", f"connect.sid={client.account['cookie']}") as response:
            return json.load(response)

    def test_a_raid_ends_as_the_attack_decided_it_and_both_logs_list_it(self):
        client = self.log_in("mine-raider")
        targets = client.ask("GET_MINE_LIST")["MineList"]
        self.assertGreaterEqual(len(targets), 4)
        guarded = next(target for target in targets if target["PlayerID"] == GUARDED)
        self.assertEqual(len(guarded["DefenceEquip"]), 5)
        self.assertTrue(all("SpecailAbility" in soldier for soldier in guarded["SoldierData"]))

        self.assertEqual(client.ask("MINE_STEALTH_ATTACK", nPlayerID=GUARDED)["nResult"], 0)
        self.assertEqual(client.ask("MINE_ATTACK", nPlayerID=GUARDED)["nReturnCode"], 1)
        # Whatever the client says of the battle, the server's outcome stands.
        reported = client.ask("MINE_ATTACK_END", nResult=1)
        self.assertEqual(reported["PlunderTicket"], 2)
        self.assertEqual(client.ask("MINE_ATTACK_END", nResult=1)["nReturnCode"], ErrorCode.ERROR_CONDITION)
        log = self.web(client, "getminelog", playerid=client.user["dwPlayerID"], type=0)["data"]
        self.assertEqual([entry["arcanadata"]["nResult"] for entry in log], [reported["nResult"]])
        self.assertRegex(log[0]["registtime"], r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$")
        if reported["nResult"] == 0:
            self.assertEqual(reported["SoldierGage"], 60 - GAUGE_LOSS)
        defended = self.web(client, "getminelog", playerid=client.user["dwPlayerID"], type=1)["data"]
        self.assertEqual(len(defended), 1)
        # Another player's log is not the caller's to read.
        other = self.web(client, "getminelog", playerid=client.user["dwPlayerID"] + 1, type=0)
        self.assertNotEqual(other["returncode"], 1)

    def test_the_prepared_raid_on_the_players_mines_is_held_off_only_by_a_defence_team(self):
        for preset, result in (("mine-raider", 0), ("mine-raider-unbuilt", 1)):
            with self.subTest(preset):
                client = self.log_in(preset)
                (entry,) = self.web(client, "getminelog", playerid=client.user["dwPlayerID"], type=1)["data"]
                self.assertEqual(entry["arcanadata"]["nResult"], result)
                rewards = entry["arcanadata"]["MineReward"]
                self.assertEqual(any(each["nNormalCount"] for each in rewards), result == 1, "a won raid takes ore")

    def test_refusals_and_the_stealth_raid_that_slips_in(self):
        client = self.log_in("mine-raider")
        self.assertEqual(client.ask("MINE_ATTACK", nPlayerID=PROTECTED)["nReturnCode"], ErrorCode.ERROR_PROTECT_MINE)
        self.assertEqual(client.ask("MINE_ATTACK", nPlayerID=1)["nReturnCode"], ErrorCode.ERROR_MINE_ATTACK)
        slipped = client.ask("MINE_STEALTH_ATTACK", nPlayerID=UNGUARDED)
        self.assertEqual((slipped["nResult"], slipped["PlunderTicket"]), (1, 2))
        self.assertEqual(client.ask("MINE_ATTACK", nPlayerID=UNGUARDED)["nReturnCode"], ErrorCode.ERROR_PROTECT_MINE)

        self.server.command("edit_player", points={"PLUNDER_TICKET": 0})
        self.assertEqual(
            client.ask("MINE_ATTACK", nPlayerID=GUARDED)["nReturnCode"], ErrorCode.ERROR_NEED_PLUNDER_TICKET
        )
        recruit = self.log_in("mid-game", points={"PLUNDER_TICKET": 3})
        self.assertEqual(recruit.ask("MINE_ATTACK", nPlayerID=GUARDED)["nReturnCode"], ErrorCode.ERROR_EMPTY_ATTACKTEAM)

    def test_every_preset_starts_with_the_days_tickets_however_rich(self):
        for preset in ("new", "mine-raider", "rich"):
            with self.subTest(preset):
                client = self.log_in(preset)
                self.assertEqual(client.user["llPoint"][ePOINT.PLUNDER_TICKET], TICKETS_A_DAY)

    def test_the_outcome_follows_the_averages_and_the_team_sizes(self):
        def team(count, damage, defence, hp):
            return [{"stats": (damage, defence, hp)}] * count

        # The rule on plain numbers, as the battle's own tests have it.
        cases = [
            ("equal fives", team(5, 50, 10, 1000), team(5, 50, 10, 1000), 0),
            ("no blow on the attackers", team(1, 1, 30, 1), team(5, 30, 10, 100000), 1),
            ("one against five", team(1, 50, 10, 1000), team(5, 50, 10, 1000), 0),
            ("the sturdier attackers", team(3, 50, 10, 3000), team(5, 50, 10, 1000), 1),
            ("no defenders", team(2, 50, 10, 1000), [], 1),
            ("no one on either side", [], [], 1),
            # 0.55 in single precision is a hair above 0.55, which tips a tie of 3 against 5 to the attack.
            ("a near tie", team(3, 50, 10, 1818.1818), team(5, 50, 10, 1000), 1),
        ]
        for name, attackers, defenders, expected in cases:
            with self.subTest(name):
                self.assertEqual(outcome_of(attackers, defenders), expected)

    def test_party_bonuses_count_only_placed_soldiers_and_the_gauge_is_single_precision(self):
        from sandbox.server.rules import mine_looting

        def soldier(kind, special=None):
            return {"nID": kind, "nEnchant": 0, "SpeAbility": [special] if special else []}

        rows = {
            "IG_ArmyAbility": {1: {"dwArmyAbility": [{"count": 100}] * 3}, 2: {"dwArmyAbility": [{"count": 100}] * 3}},
            # Kind 2 has no look for its party ability, so it never takes the field.
            "IG_Army_Appearance": {10: {}, 13: {}},
        }
        party_hp = {"nType": 3, "nID": 232, "nCount": 5000}
        looked_up, totals = mine_looting.tables.table, mine_looting.abilities.totals
        try:
            mine_looting.tables.table = rows.__getitem__
            mine_looting.abilities.totals = lambda player: {ability: 10000 for ability in mine_looting.TEAM_ABILITIES}
            defence, count = mine_looting._averages([soldier(1), soldier(2, party_hp)], False, None, None)
            self.assertEqual((defence, count), ([100.0, 100.0, 100.0], 1))
            defence, _ = mine_looting._averages([soldier(1), soldier(1, party_hp)], False, None, None)
            self.assertEqual(defence, [100.0, 100.0, 150.0])
            attack, _ = mine_looting._averages([soldier(1)], True, None, {"nSoldierGage": 80})
            self.assertEqual(attack, [100 * struct.unpack("f", struct.pack("f", 1.2))[0]] * 3)
            self.assertNotEqual(attack[0], 120.0)
        finally:
            mine_looting.tables.table, mine_looting.abilities.totals = looked_up, totals


def outcome_of(attackers, defenders):
    """`outcome` with the soldiers' stats given, not looked up."""
    from sandbox.server.rules import mine_looting

    looked_up = mine_looting._averages
    try:
        mine_looting._averages = lambda soldiers, attacking, player, barrack: (
            ([sum(each["stats"][i] for each in soldiers) / len(soldiers) for i in range(3)], len(soldiers))
            if soldiers
            else (None, 0)
        )
        return outcome(None, None, attackers, defenders)
    finally:
        mine_looting._averages = looked_up
