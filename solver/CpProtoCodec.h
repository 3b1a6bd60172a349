#pragma once
// Protocol-buffer wire format of the messages in CpModelProto.h. The encoder writes fields in
// ascending field-number order, the order protobuf itself serialises them in, so its bytes equal
// those of the reference implementation (the conformance test compares them). The decoder skips
// fields it does not know and throws std::runtime_error on malformed bytes.

#include <string>
#include <string_view>

#include "solver/CpModelProto.h"

namespace zarumo::sat {

std::string EncodeCpModel(const CpModelProto& model);
std::string EncodeSatParameters(const SatParameters& params);
CpSolverResponse DecodeCpSolverResponse(std::string_view bytes);

}  // namespace zarumo::sat
