#pragma once

/// The sections of the report. Each measures and prints its figures; docs/performance.md says how.
namespace bench {

void measurePrograms();
void measureTable();
void measureDrawing();
void measurePopups();
void measureLongSession();
/// The long session plays this many hands, and readings are taken after hands 100 and 1,000 and the last. Fewer make a
/// trial, whose growth figures are of fewer hands than their targets are set for.
constexpr int kSessionHands = 5000;
constexpr int kSessionLeastHands = 1100;
void setSessionHands(int hands);
void measureEngine();
void measureNetwork();
void measureHandEvaluator();

} // namespace bench
