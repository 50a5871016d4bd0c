"""The records and enumerations that cross the PC connection, and the procedures
of the four PC interfaces with their argument and result encodings.

Written from the wire format of the PC service, on the simulator's codec (tags,
little-endian values, record headers); it shares no code with the balance.
"""

from wmsim.codec import ArgReader, ArgWriter, PacketError

RESULT_BLOCK = 180

# Interface ids.
APPLICATION = 0xD0
APPLICATION_CALLBACK = 0xE0
INFORMATION = 0xB0
INFORMATION_CALLBACK = 0xC0
DISCOVERY = 0x50
DISCOVERY_CALLBACK = 0x60

APPLICATIONS = {
    0: "Weighing", 1: "PieceCounting", 2: "CheckWeighing", 3: "DynamicWeighing", 4: "PercentWeighing",
    5: "FreeFactor", 6: "Formulation", 7: "Totaling", 8: "BackWeighing", 9: "DifferentialWeighing",
    10: "Density", 11: "Adjustment", 12: "RoutineTest",
}
SERVICE_STATUS = {0: "NoDueDate", 1: "Due", 2: "NotDue"}


# ---- records ----

def write_protocol_info(w, info):
    w.struct_header().u16(info["version"]).u16(info["revision"])


def read_protocol_info(rd):
    rd.struct_header()
    return {"version": rd.u16(), "revision": rd.u16()}


INFORMATION_TEXTS = ("serialNumber", "balanceType", "softwareVersion", "balanceId", "resolution", "maxLoad",
                     "typeDataNumber", "cellId")


def write_balance_information(w, info):
    w.struct_header()
    for name in INFORMATION_TEXTS:
        w.string(info[name])
    write_protocol_info(w, info["protocolInfo"])


def read_balance_information(rd):
    rd.struct_header()
    info = {name: rd.string() for name in INFORMATION_TEXTS}
    info["protocolInfo"] = read_protocol_info(rd)
    return info


def write_usage(w, usage):
    w.struct_header().u32(usage["totalOperatingHours"]).f64(usage["totalLoadWeighed"])
    w.u32(usage["weighingTotalNumber"]).u32(usage["buildinWeightMovementsTotalNumber"])
    w.u32(usage["backlightOperatingTotalTime"])


def read_usage(rd):
    rd.struct_header()
    return {"totalOperatingHours": rd.u32(), "totalLoadWeighed": rd.f64(), "weighingTotalNumber": rd.u32(),
            "buildinWeightMovementsTotalNumber": rd.u32(), "backlightOperatingTotalTime": rd.u32()}


def write_user(w, user):
    w.struct_header().bool(user["userManagementActive"]).string(user["userName"])


def read_user(rd):
    rd.struct_header()
    return {"userManagementActive": rd.bool(), "userName": rd.string()}


def write_date(w, d):
    w.struct_header().u8(d["day"]).u8(d["month"]).u16(d["year"])


def read_date(rd):
    rd.struct_header()
    return {"day": rd.u8(), "month": rd.u8(), "year": rd.u16()}


def write_time(w, t):
    w.struct_header().u8(t["hour"]).u8(t["minute"]).u8(t["second"]).u8(t["hundredth"])


def read_time(rd):
    rd.struct_header()
    return {"hour": rd.u8(), "minute": rd.u8(), "second": rd.u8(), "hundredth": rd.u8()}


def write_date_time(w, dt):
    w.struct_header()
    write_date(w, dt["date"])
    write_time(w, dt["time"])


def read_date_time(rd):
    rd.struct_header()
    return {"date": read_date(rd), "time": read_time(rd)}


def write_last_adjustment(w, a):
    w.struct_header().enum(a["levelStatus"])
    write_date_time(w, a["lastAdjustmentDateTime"])
    w.enum(a["lastAdjustmentStatus"])
    write_date_time(w, a["lastServiceDateTime"])
    write_date_time(w, a["nextServiceDateTime"])
    w.enum(a["automaticAdjustmentStatus"])


def read_last_adjustment(rd):
    rd.struct_header()
    return {"levelStatus": rd.enum(), "lastAdjustmentDateTime": read_date_time(rd),
            "lastAdjustmentStatus": rd.enum(), "lastServiceDateTime": read_date_time(rd),
            "nextServiceDateTime": read_date_time(rd), "automaticAdjustmentStatus": rd.enum()}


def read_discovery_response(rd):
    """A TCP/IP discovery response: the derived header, name, kind, port."""
    rd.struct_header()
    return {"name": rd.string(), "kind": rd.enum(), "port": rd.u16()}


def write_discovery_response(w, r):
    w.struct_header(1).string(r["name"]).enum(r.get("kind", 0)).u16(r["port"])


# ---- values of the procedures ----

def read_applications(rd):
    data, count = rd.array(15, 2)
    return {"applications": [int.from_bytes(data[i:i + 2], "little") for i in range(0, 30, 2)], "count": count}


def read_iso_logs(rd):
    data, count = rd.u8_array(RESULT_BLOCK)
    return {"log": data.hex(), "count": count, "first": rd.u16(), "second": rd.u16()}


def write_result_block(w, text, application, number, count):
    """The ApplicationResult tuple: the text's bytes before the first zero, counted."""
    raw = bytes(text)[:RESULT_BLOCK]
    raw = raw.split(b"\0", 1)[0]
    w.buf += bytes([0x89, len(raw)]) + raw
    w.enum(application).u16(number).u16(count)


def read_result_block(rd):
    data, count = rd.u8_array(RESULT_BLOCK)
    return {"text": data[:min(count, RESULT_BLOCK)].decode("utf-8", "replace"), "count_byte": count,
            "application": rd.enum(), "number": rd.u16(), "count": rd.u16()}


# The procedures the balance serves: (interface, index) -> (name, argument writer,
# result reader). A writer takes (ArgWriter, value).
SERVED = {
    (APPLICATION, 0): ("GetApplications", None, read_applications),
    (APPLICATION, 1): ("GetCurrentApplication", None, lambda rd: {"application": rd.enum()}),
    (APPLICATION, 2): ("RegisterSendResult", lambda w, v: w.bool(v), lambda rd: {"value": rd.bool()}),
    (APPLICATION, 3): ("GetISOLogs", None, read_iso_logs),
    (INFORMATION, 0): ("GetBalanceInformation", None, read_balance_information),
    (INFORMATION, 1): ("GetBalanceUsageInformation", None, read_usage),
    (INFORMATION, 2): ("GetBalanceUserInformation", None, read_user),
    (INFORMATION, 3): ("GetBalanceLastAdjustmentInformation", None, read_last_adjustment),
    (INFORMATION, 4): ("SetDateTime", write_date_time, lambda rd: {"value": rd.bool()}),
    (INFORMATION, 5): ("GetServiceInterval", None, lambda rd: {"value": rd.u32()}),
    (INFORMATION, 6): ("GetServiceStatus", None, lambda rd: {"status": rd.enum()}),
}
BY_NAME = {name: key for key, (name, _, _) in SERVED.items()}

# The one-way procedures the balance calls on the PC: (interface, index) -> (name, reader).
CALLBACKS = {
    (APPLICATION_CALLBACK, 0): ("CurrentApplicationChanged", lambda rd: {"application": rd.enum()}),
    (APPLICATION_CALLBACK, 1): ("ApplicationResult", read_result_block),
    (INFORMATION_CALLBACK, 0): ("BalanceUserChanged", read_user),
    (INFORMATION_CALLBACK, 1): ("BalanceLastAdjustmentStatusChanged", read_last_adjustment),
    (INFORMATION_CALLBACK, 2): ("ServiceStatusChanged", lambda rd: {"status": rd.enum()}),
}


def encode_arguments(name, value):
    key = BY_NAME[name]
    writer = SERVED[key][1]
    if writer is None:
        return b""
    w = ArgWriter()
    writer(w, value)
    return w.bytes()


def decode_result(key, args):
    """Raises PacketError when the reply is too short for its value."""
    return SERVED[key][2](ArgReader(args))


def decode_callback(key, args):
    name, reader = CALLBACKS[key]
    return name, reader(ArgReader(args))


__all__ = ["PacketError"]
