#pragma once

#include "engine/Prelude.h"

/// Names and messages of the codes in ErrorCode.h.
namespace Zelqor::ErrorCodeTool {

/// Builds the table of names now rather than at the first failed reply.
void Lineup();

/// The code's digits when it has no name.
std::string GetName(int32_t nReturnCode);

/// What to tell the player. Empty for an unknown code, or one that the string table has no text for.
std::string GetMessage(int32_t nReturnCode);

/// Warns of the codes below -100 that the string table has no text for.
void LogLocalization();

} // namespace Zelqor::ErrorCodeTool
