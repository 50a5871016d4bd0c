#!/usr/bin/env python3
"""Generates the C++ bindings of one QZ-RPC interface from its definition file.

    qzidl.py Interface.qidl --header out.h --source out.cpp --include weighing/qz-rpc-client/X.h

Definition file, one statement per line, '#' starts a comment:
    interface <name> <id>           the interface name and id (0x...)
    namespace <ns>                  C++ namespace of the generated classes
    generate proxy|stub ...         the sides to generate
    enum <Name>                     a 16-bit enumeration (declared in PlatformCore)
    enum <Name> "<header>"          a 16-bit enumeration of PlatformCore declared in the header
                                    (one that several interfaces share)
    struct <Name> "<header>"        a structure of PlatformCore with Serialize/Deserialize
    <index> <Name>(<type> <name>, ...) =|         a one-way procedure
    <index> <Name>(<type> <name>, ...) => <reply>  a two-way procedure
Types: uint8 uint16 uint32 double bool string, an enum or struct name,
<element>[N] for a fixed array, or prefix[N]: N bytes in memory, sent as the bytes
before the first zero byte (all N without one) and read as a uint8[N]; a reply is
void, a type or (type, type, ...).
"""

import argparse
import re
import sys

SCALARS = {
    "uint8": ("unsigned char", 2),
    "uint16": ("unsigned short", 3),
    "uint32": ("unsigned int", 5),
    "double": ("double", 9),
    "bool": ("bool", 2),
    "string": ("std::string", 3),
}
ELEMENT_WIDTH = {"uint8": 1, "uint16": 2, "uint32": 4, "double": 8, "bool": 1}

QZ = "ovet::lib::qzrpc"


class DefinitionError(Exception):
    pass


class Type:
    def __init__(self, text, iface):
        self.text = text
        self.prefix = False
        m = re.fullmatch(r"(\w+)\[(\d+)\]", text)
        if m:
            element, count = m.group(1), int(m.group(2))
            if count > 255:
                raise DefinitionError("array of more than 255 elements: " + text)
            if element == "prefix":
                self.cpp = "std::array<unsigned char, %d>" % count
                self.size = 2 + count
                self.prefix = True
            elif element in SCALARS and element != "string":
                self.cpp = "std::array<%s, %d>" % (SCALARS[element][0], count)
                self.size = 2 + count * ELEMENT_WIDTH[element]
            elif element in iface.enums:
                self.cpp = "std::array<PlatformCore::%s, %d>" % (element, count)
                self.size = 2 + count * 2
            else:
                raise DefinitionError("no array of " + element)
        elif text in SCALARS:
            self.cpp, self.size = SCALARS[text]
        elif text in iface.enums:
            self.cpp, self.size = "PlatformCore::" + text, 3
        elif text in iface.structs:
            self.cpp, self.size = "PlatformCore::" + text, 2
        else:
            raise DefinitionError("unknown type " + text)


class Procedure:
    def __init__(self, index, name, args, twoway, reply):
        self.index = index
        self.name = name
        self.args = args  # [(Type, name)]
        self.twoway = twoway
        self.reply = reply  # [Type]; empty: void

    def arg_cpp(self):
        """The one argument type of the C++ signature: none, the type, or a tuple."""
        if not self.args:
            return None
        if len(self.args) == 1:
            return self.args[0][0].cpp
        return "std::tuple<%s>" % ", ".join(t.cpp for t, _ in self.args)

    def reply_cpp(self):
        if not self.reply:
            return "void"
        if len(self.reply) == 1:
            return self.reply[0].cpp
        return "std::tuple<%s>" % ", ".join(t.cpp for t in self.reply)

    def arg_size(self):
        return sum(t.size for t, _ in self.args)


class Interface:
    def __init__(self):
        self.name = None
        self.id = None
        self.namespace = None
        self.sides = set()
        self.enums = []
        self.enum_headers = {}
        self.structs = {}
        self.procs = []


def parse(path):
    iface = Interface()
    with open(path, encoding="utf-8") as source:
        for number, raw in enumerate(source, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            try:
                parse_line(iface, line)
            except DefinitionError as e:
                raise DefinitionError("%s:%d: %s" % (path, number, e)) from None
    if iface.name is None or iface.id is None or iface.namespace is None:
        raise DefinitionError(path + ": interface and namespace are required")
    indices = [p.index for p in iface.procs]
    if indices != list(range(len(indices))):
        raise DefinitionError(path + ": procedures must be numbered 0, 1, 2, ... in order")
    return iface


def parse_line(iface, line):
    words = line.split()
    if words[0] == "interface":
        iface.name, iface.id = words[1], int(words[2], 0)
    elif words[0] == "namespace":
        iface.namespace = words[1]
    elif words[0] == "generate":
        iface.sides = set(words[1:])
        if not iface.sides <= {"proxy", "stub"}:
            raise DefinitionError("generate proxy and/or stub")
    elif words[0] == "enum":
        m = re.fullmatch(r'enum\s+(\w+)(?:\s+"([^"]+)")?', line)
        if not m:
            raise DefinitionError("enum <Name> [\"<header>\"]")
        iface.enums.append(m.group(1))
        if m.group(2):
            iface.enum_headers[m.group(1)] = m.group(2)
    elif words[0] == "struct":
        m = re.fullmatch(r'struct\s+(\w+)\s+"([^"]+)"', line)
        if not m:
            raise DefinitionError("struct <Name> \"<header>\"")
        iface.structs[m.group(1)] = m.group(2)
    else:
        m = re.fullmatch(r"(\d+)\s+(\w+)\(([^)]*)\)\s*(=\||=>\s*(.+))", line)
        if not m:
            raise DefinitionError("cannot read: " + line)
        args = []
        for part in filter(None, (a.strip() for a in m.group(3).split(","))):
            pieces = part.split()
            if len(pieces) > 2:
                raise DefinitionError("argument <type> [name]: " + part)
            name = pieces[1] if len(pieces) == 2 else "arg%d" % len(args)
            args.append((Type(pieces[0], iface), name))
        twoway = m.group(4) != "=|"
        reply = []
        if twoway:
            text = m.group(5).strip()
            if text.startswith("("):
                reply = [Type(t.strip(), iface) for t in text.strip("()").split(",")]
            elif text != "void":
                reply = [Type(text, iface)]
        iface.procs.append(Procedure(int(m.group(1)), m.group(2), args, twoway, reply))


def write(expression, t, indent):
    if t.prefix:
        return "%sQZ_WriteCountedPrefix(writer, %s);" % (indent, expression)
    return "%swriter.Write(%s);" % (indent, expression)


def writes(value, types, indent="  "):
    """Serializer calls for value (an expression) of the given types."""
    if len(types) == 1:
        return [write(value, types[0], indent)]
    return [write("std::get<%d>(%s)" % (i, value), t, indent) for i, t in enumerate(types)]


def reads(value, types, indent="  "):
    if len(types) == 1:
        return ["%sreader.Read(%s);" % (indent, value)]
    return ["%sreader.Read(std::get<%d>(%s));" % (indent, i, value) for i in range(len(types))]


def header(iface, include_name):
    out = []
    w = out.append
    w("#pragma once")
    w("// Generated by qzidl.py from the definition of interface %s (0x%X); do not edit." % (iface.name, iface.id))
    w("")
    std = ["<array>", "<cstdint>", "<memory>", "<optional>", "<string>", "<tuple>"]
    for s in std:
        w("#include %s" % s)
    w("")
    for h in sorted(set(iface.structs.values()) | set(iface.enum_headers.values())):
        w('#include "%s"' % h)
    w('#include "qzrpc/Proxy.h"')
    w('#include "qzrpc/RequestResult.h"')
    w('#include "qzrpc/Stub.h"')
    w('#include "qzrpc/common/Mutex.h"')
    w('#include "weighing/qz-rpc-client/QZ_Binding.h"')
    w("")
    inline_enums = [e for e in iface.enums if e not in iface.enum_headers]
    if inline_enums:
        w("namespace PlatformCore {")
        w("")
        w("// Held in 16 bits in memory and on the wire; the values are the peer's.")
        for e in inline_enums:
            w("enum %s : std::uint16_t {};" % e)
        w("")
        w("}  // namespace PlatformCore")
        w("")
    w("namespace %s {" % iface.namespace)
    w("")
    w("inline constexpr unsigned short kIntfId = 0x%X;" % iface.id)
    w("")
    if "stub" in iface.sides:
        w("// What serves the interface; Stub calls it on the node's dispatching thread.")
        w("class ServerI {")
        w(" public:")
        w("  virtual ~ServerI() = default;")
        for p in iface.procs:
            arg = p.arg_cpp()
            params = "const %s& args" % arg if arg else ""
            ret = p.reply_cpp() if p.twoway else "void"
            w("  virtual %s %s(%s) = 0;" % (ret, p.name, params))
        w("};")
        w("")
        for p in iface.procs:
            w("class %sHandler final : public %s::RequestHandlerI {" % (p.name, QZ))
            w(" public:")
            w("  explicit %sHandler(ServerI& server) : m_server(server) {}" % p.name)
            w("  std::optional<std::unique_ptr<%s::data::DataI>> HandleRequest(" % QZ)
            w("      std::unique_ptr<%s::data::DataI> request) override;" % QZ)
            w("")
            w(" private:")
            w("  ServerI& m_server;")
            w("};")
            w("")
        w("class Stub final : public %s::StubI {" % QZ)
        w(" public:")
        w("  explicit Stub(ServerI& server);")
        w("  ~Stub() override;")
        w("  Stub(const Stub&) = delete;")
        w("  Stub& operator=(const Stub&) = delete;")
        w("")
        w("  [[nodiscard]] unsigned short GetIntfId() const override { return kIntfId; }")
        w("  // A new list of the pairs (procedure index, handler), lowest index first.")
        w("  [[nodiscard]] RequestHandlers GetRequestHandlers() const override { return m_handlers; }")
        w("")
        w(" private:")
        for p in iface.procs:
            w("  mutable %sHandler m_%sHandler;" % (p.name, p.name))
        w("  RequestHandlers m_handlers;")
        w("};")
        w("")
    if "proxy" in iface.sides:
        for p in iface.procs:
            if not p.twoway:
                continue
            w("class %sCallback final : public QZ_TwoWayCallback<%s> {" % (p.name, p.reply_cpp()))
            w(" public:")
            w('  %sCallback() : QZ_TwoWayCallback("%sCallback::OnTwoWayResponse(): ") {}' % (p.name, p.name))
            w("")
            w(" private:")
            w("  Value Decode(%s::ProcArgsDeserializer& reader) const override;" % QZ)
            w("};")
            w("")
        w("// The calling side, for one peer node. Any thread may call any procedure; a")
        w("// two-way procedure blocks its caller for at most the response time-out.")
        w("class Proxy final : public QZ_ProxyBase {")
        w(" public:")
        w("  explicit Proxy(unsigned char peerNodeId);")
        w("  ~Proxy() override;")
        w("")
        w("  [[nodiscard]] unsigned short GetIntfId() const override { return kIntfId; }")
        w("  [[nodiscard]] TwoWayResponseCallbacks GetTwoWayResponseCallbacks() const override;")
        w("")
        for p in iface.procs:
            arg = p.arg_cpp()
            params = ["const %s& args" % arg] if arg else []
            if p.twoway:
                if p.reply:
                    params.append("%s& reply" % p.reply_cpp())
                w("  [[nodiscard]] %s::RequestResult %s(%s);" % (QZ, p.name, ", ".join(params)))
            else:
                w("  void %s(%s);" % (p.name, ", ".join(params)))
        w("")
        w("  // Promises filed with a two-way procedure's callback and not yet answered.")
        w("  [[nodiscard]] std::size_t GetPendingCount(unsigned char procIdx) const;")
        w("")
        w(" private:")
        for p in iface.procs:
            if p.twoway:
                w("  ovet::lib::common::Mutex m_%sMutex;" % p.name)
                w("  mutable %sCallback m_%sCallback;" % (p.name, p.name))
            else:
                w("  QZ_OneWaySequence m_%sSequence;" % p.name)
        w("};")
        w("")
    w("}  // namespace %s" % iface.namespace)
    return "\n".join(out) + "\n"


def source(iface, include_name):
    out = []
    w = out.append
    w("// Generated by qzidl.py from the definition of interface %s (0x%X); do not edit." % (iface.name, iface.id))
    w('#include "%s"' % include_name)
    w("")
    w('#include "qzrpc/ProcArgsDeserializer.h"')
    w('#include "qzrpc/ProcArgsSerializer.h"')
    w('#include "qzrpc/data/RoutablePkgProcData.h"')
    w("")
    w("namespace %s {" % iface.namespace)
    w("")
    w("using %s::ProcArgsDeserializer;" % QZ)
    w("using %s::ProcArgsSerializer;" % QZ)
    w("using %s::RequestResult;" % QZ)
    w("using %s::data::Bytes;" % QZ)
    w("using %s::data::DataI;" % QZ)
    w("using %s::data::RoutablePkgData;" % QZ)
    w("using %s::data::RoutablePkgProcData;" % QZ)
    w("")
    if "stub" in iface.sides:
        for p in iface.procs:
            w("std::optional<std::unique_ptr<DataI>> %sHandler::HandleRequest(std::unique_ptr<DataI> request) {" % p.name)
            if p.args:
                w("  const auto& package = dynamic_cast<const RoutablePkgProcData&>(*request);")
                w("  ProcArgsDeserializer reader(package.GetProcArgs());")
                w("  %s args{};" % p.arg_cpp())
                out.extend(reads("args", [t for t, _ in p.args]))
                call = "m_server.%s(args)" % p.name
            else:
                if p.twoway:
                    w("  const auto& package = dynamic_cast<const RoutablePkgData&>(*request);")
                else:
                    w("  (void)request;  // no arguments to read")
                call = "m_server.%s()" % p.name
            if not p.twoway:
                w("  %s;" % call)
                w("  return std::nullopt;")
            else:
                w("  try {")
                w("    Bytes bytes;")
                if p.reply:
                    w("    const %s result = %s;" % (p.reply_cpp(), call))
                    w("    ProcArgsSerializer writer(bytes);")
                    out.extend(writes("result", p.reply, "    "))
                else:
                    w("    %s;" % call)
                w("    return QZ_MakeResponse(package, kIntfId, %d, bytes);" % p.index)
                w("  } catch (const RequestResult& exception) {")
                w("    return QZ_MakeException(package, kIntfId, %d, exception.GetId());" % p.index)
                w("  }")
            w("}")
            w("")
        w("Stub::Stub(ServerI& server)")
        inits = ["m_%sHandler(server)" % p.name for p in iface.procs]
        w("    : " + ",\n      ".join(inits) + ",")
        w("      m_handlers{" + ", ".join("{%d, m_%sHandler}" % (p.index, p.name) for p in iface.procs) + "} {}")
        w("")
        w("Stub::~Stub() = default;")
        w("")
    if "proxy" in iface.sides:
        for p in iface.procs:
            if not p.twoway:
                continue
            w("%sCallback::Value %sCallback::Decode(ProcArgsDeserializer& reader) const {" % (p.name, p.name))
            if p.reply:
                w("  Value value{};")
                out.extend(reads("value", p.reply))
                w("  return value;")
            else:
                w("  (void)reader;  // the arrival of the response is the reply")
                w("  return {};")
            w("}")
            w("")
        w("Proxy::Proxy(unsigned char peerNodeId) : QZ_ProxyBase(peerNodeId, kIntfId) {}")
        w("")
        w("Proxy::~Proxy() = default;")
        w("")
        w("Proxy::TwoWayResponseCallbacks Proxy::GetTwoWayResponseCallbacks() const {")
        pairs = ["{%d, m_%sCallback}" % (p.index, p.name) for p in iface.procs if p.twoway]
        w("  return {" + ", ".join(pairs) + "};")
        w("}")
        w("")
        w("std::size_t Proxy::GetPendingCount(unsigned char procIdx) const {")
        w("  switch (procIdx) {")
        for p in iface.procs:
            if p.twoway:
                w("    case %d:" % p.index)
                w("      return m_%sCallback.GetPendingCount();" % p.name)
        w("    default:")
        w("      return 0;")
        w("  }")
        w("}")
        w("")
        for p in iface.procs:
            arg = p.arg_cpp()
            params = ["const %s& args" % arg] if arg else []
            if p.twoway and p.reply:
                params.append("%s& reply" % p.reply_cpp())
            ret = "RequestResult" if p.twoway else "void"
            w("%s Proxy::%s(%s) {" % (ret, p.name, ", ".join(params)))
            w("  Bytes bytes;")
            if p.args:
                w("  bytes.reserve(%d);" % p.arg_size())
                w("  ProcArgsSerializer writer(bytes);")
                out.extend(writes("args", [t for t, _ in p.args]))
            if p.twoway:
                target = "&reply" if p.reply else "nullptr"
                w("  return CallTwoWay(m_%sMutex, m_%sCallback, %d, bytes, %s);" % (p.name, p.name, p.index, target))
            else:
                w("  SendOneWay(m_%sSequence, %d, bytes);" % (p.name, p.index))
            w("}")
            w("")
    w("}  // namespace %s" % iface.namespace)
    return "\n".join(out) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("definition")
    parser.add_argument("--header", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--include", required=True, help="the header as the source includes it")
    args = parser.parse_args(argv)
    try:
        iface = parse(args.definition)
    except (DefinitionError, OSError) as e:
        print("qzidl: %s" % e, file=sys.stderr)
        return 1
    with open(args.header, "w", encoding="utf-8") as out:
        out.write(header(iface, args.include))
    with open(args.source, "w", encoding="utf-8") as out:
        out.write(source(iface, args.include))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
