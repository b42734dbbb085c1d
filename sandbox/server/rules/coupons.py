"""Coupons. Each can be used once by a player, and its reward comes by mail."""

from datetime import timedelta

from sandbox.server import clock, records, tables
from sandbox.server.registry import require, rule
from sandbox.wire.enums import ePOINT
from sandbox.wire.errors import ErrorCode

COUPONS = {"WELCOME": (ePOINT.DIAMOND, 500), "GOLDRUSH": (ePOINT.GOLD, 100_000)}
MAIL_LIFE = timedelta(days=30)


@rule("COUPON")
def use_coupon(player, request):
    code = (request.szCoupon or "").strip().upper()
    require(code in COUPONS, ErrorCode.ERROR_COUPON_FIND_NOT_COUPONNUMBER)
    used = player.notes.setdefault("coupons", [])
    require(code not in used, ErrorCode.ERROR_COUPON_ALEADY_USE_PLAYER)
    used.append(code)

    point, amount = COUPONS[code]
    mail = {
        "playerid": player.id,
        "mailid": player.next_number("mail_ids"),
        "state": 0,
        "itemData": [records.make("_ITEM_DATA", nItemID=tables.point_items()[point], nCount=amount)],
        "title": "UI_coupon_mail_title",
        "description": "UI_coupon_mail_text",
        "expiretime": clock.to_web(clock.now() + MAIL_LIFE),
    }
    player.notes.setdefault("mails", []).append(mail)
    return {}
