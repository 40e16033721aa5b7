#pragma once

namespace vavuzav::staticinit {

// The CSV writer's pattern of characters that need quoting (the dialogs'
// button, digit and tab kinds are schema constants). Runs once.
void initDialogConstants();

}  // namespace vavuzav::staticinit
