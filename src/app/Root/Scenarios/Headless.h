#pragma once

#include <functional>

#include "core/Promises/IPromise.h"
#include "data/SharedData/Battle/BattleTotalData.h"
#include "data/SharedData/Config/ServerAddress.h"

/// How the programs without a screen speak with whoever started them.
namespace Vorlen::App::Headless {

/// From the command line. Throws `std::invalid_argument` when it is not all there.
ServerAddress ServiceAddress();

/// Gives up when that fails.
IPromise<> DownloadContent();

/// One line on the standard output.
void Print(const std::string& line);
void PrintResult(const BattleTotalData& total);

/// Logs the failure and ends the program with a failing status.
void GiveUp(const Failure& failure);
/// Runs `work`, and gives up if it throws.
void OrGiveUp(const std::function<void()>& work);

}  // namespace Vorlen::App::Headless
