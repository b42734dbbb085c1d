"""The wire format by name. A record is the name of a state record, or a wire.Packet."""

from sandbox import wire

REQUESTS = {request.name: request for request in wire.REQUESTS.values()}
PUSHES = wire.PUSHES


def types(record):
    """Gives key -> type."""
    return wire.RECORDS[record] if isinstance(record, str) else record.fields


def make(record, /, **fields):
    """Gives a whole record, blank but for these members. One that it lacks, or of the wrong type, is an error."""
    for key, value in fields.items():
        if mistake := wire.fault(value, types(record)[key], key):
            raise TypeError(mistake)
    return wire.blank(record) | fields


def reply_to(request_name):
    return wire.REPLIES[REQUESTS[request_name].reply_id]


def request_name(request):
    """Gives the name of a decoded request, or None."""
    packet_id = request.get("nID") if isinstance(request, dict) else None
    return wire.REQUESTS[packet_id].name if type(packet_id) is int and packet_id in wire.REQUESTS else None
