"""Checks the solver library's protocol-buffer codec against the ortools package's own modules.

Usage: cp_proto_conformance.py CP_PROTO_DUMP WORKDIR

Each message our encoder wrote is parsed with cp_model_pb2 / sat_parameters_pb2 and compared field
by field with the description the dump tool wrote from the same in-memory model, then byte for byte
with the package's own serialisation. A real CP-SAT response and crafted responses are decoded by
our decoder and compared with the package's reading of the same bytes.
"""
import json
import math
import os
import subprocess
import sys

from google.protobuf import json_format
from ortools.sat import cp_model_pb2, sat_parameters_pb2

failures = []


def fail(what):
    failures.append(what)
    print("FAIL:", what)


def diff_fields(path, got, want):
    """Reports every field that differs, naming it by its path."""
    got_fields = {f.name: (f, v) for f, v in got.ListFields()}
    want_fields = {f.name: (f, v) for f, v in want.ListFields()}
    for name in sorted(set(got_fields) | set(want_fields)):
        where = f"{path}.{name}"
        if name not in got_fields:
            fail(f"{where}: missing in our bytes")
            continue
        if name not in want_fields:
            fail(f"{where}: unexpected in our bytes ({got_fields[name][1]!r})")
            continue
        field, g = got_fields[name]
        _, w = want_fields[name]
        if field.type == field.TYPE_MESSAGE:
            if field.is_repeated:
                if len(g) != len(w):
                    fail(f"{where}: {len(g)} elements, expected {len(w)}")
                for i, (gi, wi) in enumerate(zip(g, w)):
                    diff_fields(f"{where}[{i}]", gi, wi)
            else:
                diff_fields(where, g, w)
        else:
            repeated = field.is_repeated
            gv, wv = (list(g), list(w)) if repeated else (g, w)
            if gv != wv:
                fail(f"{where}: {gv!r}, expected {wv!r}")


def check_message(workdir, stem, message_type):
    with open(os.path.join(workdir, stem + ".bin"), "rb") as f:
        ours = f.read()
    with open(os.path.join(workdir, stem + ".json"), encoding="utf-8") as f:
        description = json.load(f)
    parsed = message_type()
    parsed.ParseFromString(ours)
    expected = json_format.ParseDict(description, message_type())
    diff_fields(stem, parsed, expected)
    if parsed != expected:
        fail(f"{stem}: messages differ")
    reference = expected.SerializeToString(deterministic=True)
    if ours != reference:
        fail(f"{stem}: bytes differ from the package's serialisation\n  ours: {ours.hex()}\n"
             f"  theirs: {reference.hex()}")
    print(f"ok {stem}: {len(ours)} bytes, {len(parsed.ListFields())} top-level fields")


def same_double(ours, theirs):
    """Our dump writes doubles with round-trip precision and infinities as text: exact match."""
    value = float(ours) if isinstance(ours, (str, int, float)) else None
    return value == theirs or (value is not None and math.isnan(value) and math.isnan(theirs))


def compare_response(name, ours, theirs):
    want = {
        "status": cp_model_pb2.CpSolverStatus.Name(theirs.status),
        "solution": list(theirs.solution),
        "objective_value": theirs.objective_value,
        "best_objective_bound": theirs.best_objective_bound,
        "wall_time": theirs.wall_time,
    }
    for key, value in want.items():
        got = ours.get(key)
        same = same_double(got, value) if isinstance(value, float) else got == value
        if not same:
            fail(f"{name}.{key}: ours {got!r}, package {value!r}")
    print(f"ok {name}: status {want['status']}, {len(want['solution'])} values")


def decode_with_tool(tool, workdir, stem, message):
    path = os.path.join(workdir, stem + ".bin")
    with open(path, "wb") as f:
        f.write(message.SerializeToString())
    out = subprocess.run([tool, "decode", path], check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def main():
    tool, workdir = sys.argv[1], sys.argv[2]
    os.makedirs(workdir, exist_ok=True)
    subprocess.run([tool, "encode", workdir], check=True)

    check_message(workdir, "every_kind", cp_model_pb2.CpModelProto)
    check_message(workdir, "small", cp_model_pb2.CpModelProto)
    check_message(workdir, "params_all", sat_parameters_pb2.SatParameters)
    check_message(workdir, "params_some", sat_parameters_pb2.SatParameters)

    # A whole timetable model, as the library builds it for a request with every kind of record.
    request = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz_corpus",
                           "small_school.json")
    model_path = os.path.join(workdir, "timetable.bin")
    subprocess.run([tool, "model", request, model_path], check=True)
    with open(model_path, "rb") as f:
        ours = f.read()
    timetable = cp_model_pb2.CpModelProto.FromString(ours)
    if timetable.SerializeToString(deterministic=True) != ours:
        fail("timetable model: bytes differ from the package's serialisation of what it read")
    kinds = {c.WhichOneof("constraint") for c in timetable.constraints}
    if not {"bool_or", "at_most_one", "exactly_one", "linear"} <= kinds:
        fail(f"timetable model: expected every constraint kind, got {sorted(kinds)}")
    print(f"ok timetable: {len(ours)} bytes, {len(timetable.variables)} variables, "
          f"{len(timetable.constraints)} constraints")

    # A real response from libortools.so.9, decoded by us and by the package.
    with open(os.path.join(workdir, "response.bin"), "rb") as f:
        real = cp_model_pb2.CpSolverResponse.FromString(f.read())
    with open(os.path.join(workdir, "response.json"), encoding="utf-8") as f:
        ours = json.load(f)
    compare_response("real_response", ours, real)
    if cp_model_pb2.CpSolverStatus.Name(real.status) != "OPTIMAL" or len(real.solution) != 10:
        fail("real_response: the small model should solve to optimality with 10 values")
    with open(os.path.join(workdir, "response_wrapper.json"), encoding="utf-8") as f:
        wrapper = json.load(f)
    if wrapper["status"] != ours["status"] or wrapper["objective_value"] != ours["objective_value"]:
        fail(f"SolveWithParameters disagrees with the raw call: {wrapper} vs {ours}")

    # Crafted responses: fields we skip (strings, sub-messages, repeated messages), negative
    # values, a solution written unpacked, extreme doubles.
    crafted = cp_model_pb2.CpSolverResponse(
        status=cp_model_pb2.FEASIBLE, solution=[0, 1, -1, 2**62, -(2**63)],
        objective_value=-1.5e300, best_objective_bound=float("-inf"), wall_time=0.125,
        solution_info="説明", solve_log="x" * 300, num_booleans=-7, deterministic_time=3.5)
    crafted.additional_solutions.add(values=[5, 6])
    crafted.tightened_variables.add(domain=[-3, 4])
    crafted.sufficient_assumptions_for_infeasibility.extend([1, 2, 3])
    compare_response("crafted", decode_with_tool(tool, workdir, "crafted", crafted), crafted)

    unpacked = bytearray()
    for v in (3, 0, 1):
        unpacked += bytes([2 << 3 | 0, v])  # field 2, varint: the unpacked form parsers accept
    unpacked += cp_model_pb2.CpSolverResponse(status=cp_model_pb2.OPTIMAL).SerializeToString()
    path = os.path.join(workdir, "unpacked.bin")
    with open(path, "wb") as f:
        f.write(unpacked)
    out = json.loads(subprocess.run([tool, "decode", path], check=True, capture_output=True,
                                    text=True).stdout)
    compare_response("unpacked", out, cp_model_pb2.CpSolverResponse.FromString(bytes(unpacked)))

    for stem, data in (("truncated", bytes([0x12, 0x05, 0x01])), ("bad_wire_type", bytes([0x0F]))):
        path = os.path.join(workdir, stem + ".bin")
        with open(path, "wb") as f:
            f.write(data)
        out = json.loads(subprocess.run([tool, "decode", path], check=True,
                                        capture_output=True, text=True).stdout)
        if "error" not in out:
            fail(f"{stem}: malformed bytes were accepted: {out}")
        else:
            print(f"ok {stem}: rejected ({out['error']})")

    if failures:
        print(f"{len(failures)} conformance failure(s)")
        return 1
    print("codec conforms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
