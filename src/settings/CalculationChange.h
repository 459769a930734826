#pragma once

// After a change that moves prayer times or notification texts: the pending
// notifications go, the home screens are asked to recompute, and today's times and the
// coming seven days follow shortly (a re-arm request), whatever screen comes next.
void requestRearmAfterCalculationChange();
