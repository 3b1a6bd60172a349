/*
 * Serialises the plain model and parameter structs into protocol-buffer wire bytes, and parses a
 * solver response back. WireWriter appends varints, fixed 64-bit values and length-delimited
 * blocks to a string. Each nested message is first encoded into its own writer by an Encode
 * helper, then embedded whole as a length-delimited field, because the length must precede the
 * body. WireReader walks a string_view with a cursor and throws through Fail on any truncation.
 * DecodeCpSolverResponse loops over tag and value pairs, keeping the known response fields and
 * skipping the rest.
 */
#include "solver/CpProtoCodec.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace zarumo::sat {
namespace {

// Field numbers, as in the descriptors of the ortools package this library runs against.
namespace model_field {
// Each encoder writes its fields in ascending number, so the numbers in these tables also fix the
// order of the bytes.
constexpr int kName = 1, kVariables = 2, kConstraints = 3, kObjective = 4, kSolutionHint = 6;
}
namespace hint_field {
constexpr int kVars = 1, kValues = 2;
}
namespace variable_field {
constexpr int kName = 1, kDomain = 2;
}
namespace constraint_field {
constexpr int kEnforcementLiteral = 2, kBoolOr = 3, kLinear = 12, kAtMostOne = 26, kExactlyOne = 29;
}
namespace bool_argument_field {
constexpr int kLiterals = 1;
}
namespace linear_field {
constexpr int kVars = 1, kCoeffs = 2, kDomain = 3;
}
namespace objective_field {
constexpr int kVars = 1, kOffset = 2, kCoeffs = 4;
}
namespace params_field {
constexpr int kRandomSeed = 31, kMaxTimeInSeconds = 36, kLogSearchProgress = 41,
              kCpModelPresolve = 86, kLinearizationLevel = 90, kCatchSigintSignal = 135,
              kRepairHint = 167, kNumWorkers = 206,
              kSubsolvers = 207;
}
namespace response_field {
constexpr int kStatus = 1, kSolution = 2, kObjectiveValue = 3, kBestObjectiveBound = 4,
              kWallTime = 15;
}

// These are the low three bits of every tag. Wire types 3 and 4 have no entry, and the reader
// rejects them.
enum WireType : uint32_t { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kFixed32 = 5 };

class WireWriter {
 public:
  // Negative int32 and int64 values go out as their 64-bit two's complement, as protobuf does.
  void Varint(uint64_t value) {
    // Seven bits go in each byte, low group first, with the high bit set when more bytes follow.
    // Example: 300 goes out as 0xAC 0x02, while -1 sign-extended to 64 bits takes ten bytes.
    while (value >= 0x80) {
      FOut.push_back(static_cast<char>((value & 0x7F) | 0x80));
      value >>= 7;
    }
    FOut.push_back(static_cast<char>(value));
  }
  // Example: field 3 with wire type 2 gives (3 << 3) | 2 = 26, which fits in one byte.
  void Tag(int field, WireType type) { Varint((static_cast<uint64_t>(field) << 3) | type); }
  void VarintField(int field, uint64_t value) {
    Tag(field, kVarint);
    Varint(value);
  }
  void DoubleField(int field, double value) {
    Tag(field, kFixed64);
    const auto bits = std::bit_cast<uint64_t>(value);
    // The bytes are written little-endian, lowest byte first.
    for (int i = 0; i < 8; ++i) FOut.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
  }
  void BytesField(int field, std::string_view bytes) {
    Tag(field, kLengthDelimited);
    Varint(bytes.size());
    FOut.append(bytes);
  }
  // proto3 repeated scalars are packed; an empty list is not written at all.
  template <typename T>
  void PackedField(int field, const std::vector<T>& values) {
    if (values.empty()) return;
    // The body goes into a separate writer so its byte length is known before the body is appended
    // after the tag.
    WireWriter body;
    // Widening through int64 sign-extends negative int32 values, such as a negated literal -1, to
    // the ten-byte form.
    for (T v : values) body.Varint(static_cast<uint64_t>(static_cast<int64_t>(v)));
    BytesField(field, body.FOut);
  }
  // proto3 singular scalars are not written when they hold the default.
  void StringFieldIfSet(int field, const std::string& text) {
    if (!text.empty()) BytesField(field, text);
  }
  const std::string& Bytes() const { return FOut; }

 private:
  std::string FOut;
};

std::string EncodeBoolArgument(const BoolArgumentProto& argument) {
  WireWriter w;
  w.PackedField(bool_argument_field::kLiterals, argument.literals);
  return w.Bytes();
}

std::string EncodeLinear(const LinearConstraintProto& linear) {
  WireWriter w;
  w.PackedField(linear_field::kVars, linear.vars);
  w.PackedField(linear_field::kCoeffs, linear.coeffs);
  w.PackedField(linear_field::kDomain, linear.domain);
  return w.Bytes();
}

std::string EncodeConstraint(const ConstraintProto& constraint) {
  WireWriter w;
  // Field 2 is below every constraint-type field number, so writing it first keeps ascending
  // order.
  w.PackedField(constraint_field::kEnforcementLiteral, constraint.enforcement_literal);
  // A oneof member is written even when empty: its presence selects the constraint type.
  switch (constraint.kind) {
    case ConstraintKind::kBoolOr:
      w.BytesField(constraint_field::kBoolOr, EncodeBoolArgument(constraint.bool_argument));
      break;
    case ConstraintKind::kLinear:
      w.BytesField(constraint_field::kLinear, EncodeLinear(constraint.linear));
      break;
    case ConstraintKind::kAtMostOne:
      w.BytesField(constraint_field::kAtMostOne, EncodeBoolArgument(constraint.bool_argument));
      break;
    case ConstraintKind::kExactlyOne:
      w.BytesField(constraint_field::kExactlyOne, EncodeBoolArgument(constraint.bool_argument));
      break;
  }
  return w.Bytes();
}

std::string EncodeVariable(const IntegerVariableProto& variable) {
  WireWriter w;
  w.StringFieldIfSet(variable_field::kName, variable.name);
  w.PackedField(variable_field::kDomain, variable.domain);
  return w.Bytes();
}

std::string EncodeSolutionHint(const PartialVariableAssignment& hint) {
  WireWriter w;
  w.PackedField(hint_field::kVars, hint.vars);
  w.PackedField(hint_field::kValues, hint.values);
  return w.Bytes();
}

std::string EncodeObjective(const CpObjectiveProto& objective) {
  WireWriter w;
  w.PackedField(objective_field::kVars, objective.vars);
  // An offset of 0 is left out as the proto3 default. Its field number lies between vars and
  // coeffs, hence this position.
  if (objective.offset != 0) w.DoubleField(objective_field::kOffset, objective.offset);
  w.PackedField(objective_field::kCoeffs, objective.coeffs);
  return w.Bytes();
}

class WireReader {
 public:
  explicit WireReader(std::string_view bytes) : FBytes(bytes) {}
  bool AtEnd() const { return FPos >= FBytes.size(); }
  uint64_t Varint() {
    uint64_t value = 0;
    // At most ten bytes are read (shifts 0 to 63). If the tenth byte still has its continuation
    // bit set, the loop ends in Fail.
    for (int shift = 0; shift < 64; shift += 7) {
      if (AtEnd()) Fail("truncated varint");
      const auto byte = static_cast<uint8_t>(FBytes[FPos++]);
      value |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    Fail("varint longer than 10 bytes");
  }
  uint64_t Fixed(int size) {
    // Comparing the remaining count, rather than FPos + size, keeps the check itself from
    // overflowing.
    if (FBytes.size() - FPos < static_cast<size_t>(size)) Fail("truncated fixed-size field");
    uint64_t value = 0;
    // Bytes are assembled little-endian, mirroring WireWriter::DoubleField.
    for (int i = 0; i < size; ++i)
      value |= static_cast<uint64_t>(static_cast<uint8_t>(FBytes[FPos++])) << (8 * i);
    return value;
  }
  double Double() { return std::bit_cast<double>(Fixed(8)); }
  std::string_view LengthDelimited() {
    const uint64_t size = Varint();
    if (size > FBytes.size() - FPos) Fail("truncated length-delimited field");
    // The returned view points into the input buffer rather than being a copy, so it is valid only
    // while the caller's bytes live.
    const std::string_view part = FBytes.substr(FPos, size);
    FPos += size;
    return part;
  }
  // Each branch consumes exactly one value of its wire type and leaves the cursor at the next tag.
  void Skip(uint32_t type) {
    switch (type) {
      case kVarint:
        Varint();
        break;
      case kFixed64:
        Fixed(8);
        break;
      case kLengthDelimited:
        LengthDelimited();
        break;
      case kFixed32:
        Fixed(4);
        break;
      default:
        Fail("unsupported wire type");
    }
  }
  // Because of [[noreturn]], Varint may fall off the end of its loop without a return statement.
  [[noreturn]] static void Fail(const char* what) {
    throw std::runtime_error(std::string("CpSolverResponse decode: ") + what);
  }

 private:
  std::string_view FBytes;
  size_t FPos = 0;
};

CpSolverStatus StatusFromWire(uint64_t value) {
  // The varint is read as int32 first. 0 and any unlisted value become kUnknown.
  switch (static_cast<int32_t>(value)) {
    case 1:
      return CpSolverStatus::kModelInvalid;
    case 2:
      return CpSolverStatus::kFeasible;
    case 3:
      return CpSolverStatus::kInfeasible;
    case 4:
      return CpSolverStatus::kOptimal;
    default:
      return CpSolverStatus::kUnknown;
  }
}

}  // namespace

std::string CpSolverStatusName(CpSolverStatus status) {
  switch (status) {
    case CpSolverStatus::kModelInvalid:
      return "MODEL_INVALID";
    case CpSolverStatus::kFeasible:
      return "FEASIBLE";
    case CpSolverStatus::kInfeasible:
      return "INFEASIBLE";
    case CpSolverStatus::kOptimal:
      return "OPTIMAL";
    case CpSolverStatus::kUnknown:
      break;
  }
  return "UNKNOWN";
}

std::string EncodeCpModel(const CpModelProto& model) {
  WireWriter w;
  // Fields go out in the order 1, 2, 3, 4, 6. Each variable and each constraint is a separate
  // occurrence of its repeated field, not a packed list.
  w.StringFieldIfSet(model_field::kName, model.name);
  for (const auto& variable : model.variables)
    w.BytesField(model_field::kVariables, EncodeVariable(variable));
  for (const auto& constraint : model.constraints)
    w.BytesField(model_field::kConstraints, EncodeConstraint(constraint));
  // An absent optional writes nothing, but a present empty objective still writes a zero-length
  // field.
  if (model.objective) w.BytesField(model_field::kObjective, EncodeObjective(*model.objective));
  if (model.solution_hint)
    w.BytesField(model_field::kSolutionHint, EncodeSolutionHint(*model.solution_hint));
  return w.Bytes();
}

std::string EncodeSatParameters(const SatParameters& params) {
  // proto2: a member is written exactly when it is set, default value or not.
  WireWriter w;
  // int32 settings are widened to int64 before the unsigned cast, so a negative value becomes the
  // ten-byte sign-extended varint.
  if (params.random_seed)
    w.VarintField(params_field::kRandomSeed, static_cast<uint64_t>(int64_t{*params.random_seed}));
  if (params.max_time_in_seconds)
    w.DoubleField(params_field::kMaxTimeInSeconds, *params.max_time_in_seconds);
  if (params.log_search_progress)
    w.VarintField(params_field::kLogSearchProgress, *params.log_search_progress ? 1 : 0);
  if (params.cp_model_presolve)
    w.VarintField(params_field::kCpModelPresolve, *params.cp_model_presolve ? 1 : 0);
  if (params.linearization_level)
    w.VarintField(params_field::kLinearizationLevel,
                  static_cast<uint64_t>(int64_t{*params.linearization_level}));
  if (params.catch_sigint_signal)
    w.VarintField(params_field::kCatchSigintSignal, *params.catch_sigint_signal ? 1 : 0);
  if (params.repair_hint) w.VarintField(params_field::kRepairHint, *params.repair_hint ? 1 : 0);
  if (params.num_workers)
    w.VarintField(params_field::kNumWorkers, static_cast<uint64_t>(int64_t{*params.num_workers}));
  // Each subsolver name is a separate occurrence of the repeated string field, in list order.
  for (const std::string& name : params.subsolvers) w.BytesField(params_field::kSubsolvers, name);
  return w.Bytes();
}

CpSolverResponse DecodeCpSolverResponse(std::string_view bytes) {
  CpSolverResponse response;
  WireReader r(bytes);
  while (!r.AtEnd()) {
    const uint64_t tag = r.Varint();
    // The tag splits into the field number (the high bits) and the wire type (the low three bits).
    const auto field = static_cast<int>(tag >> 3);
    const auto type = static_cast<uint32_t>(tag & 7);
    if (field == response_field::kStatus && type == kVarint) {
      response.status = StatusFromWire(r.Varint());
    } else if (field == response_field::kSolution && type == kLengthDelimited) {
      // A packed solution is read by a nested reader over just that block. Both packed and
      // unpacked occurrences append, so repeated occurrences concatenate into one solution.
      WireReader packed(r.LengthDelimited());
      while (!packed.AtEnd()) response.solution.push_back(static_cast<int64_t>(packed.Varint()));
    } else if (field == response_field::kSolution && type == kVarint) {
      // Varints come back unsigned. The cast to int64 restores negative values from their two's
      // complement.
      response.solution.push_back(static_cast<int64_t>(r.Varint()));
    } else if (field == response_field::kObjectiveValue && type == kFixed64) {
      // A singular field that occurs again overwrites the earlier value.
      response.objective_value = r.Double();
    } else if (field == response_field::kBestObjectiveBound && type == kFixed64) {
      response.best_objective_bound = r.Double();
    } else if (field == response_field::kWallTime && type == kFixed64) {
      response.wall_time = r.Double();
    } else {
      // A known field arriving with an unexpected wire type is skipped like an unknown one.
      r.Skip(type);
    }
  }
  return response;
}

}  // namespace zarumo::sat
