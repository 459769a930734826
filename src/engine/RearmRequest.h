#pragma once

#include <functional>

// How a change that moves prayer times or notification texts (a calculation setting, an
// adjustment, the language) asks for the coming days to be armed again. The request
// itself is done at once: "save_alarm_state" is set to 1, so a restart re-arms. What is
// armed stays armed until the seven-day save replaces it in one write: a kill or crash
// in between leaves the previous week armed, never nothing. The application's re-arm
// scheduler, which sits above the features, installs a handler that then runs the
// seven-day save soon, once per burst of requests.
namespace RearmRequest {

void request();
// The immediate part alone, for a caller that runs the save itself (the athan screens ask
// the home refresh service for it).
void markForRearm();
// Raises the home refresh counter "permission_auto_refresh_home_value" (shown screens
// compute again) without re-arming.
void raiseRefreshCounter();
// Called after the immediate part of each request; empty removes it.
void setHandler(std::function<void()> handler);

} // namespace RearmRequest
