#pragma once

/// The sections of the report. Each measures and prints its figures; docs/performance.md says how.
namespace bench {

void measurePrograms();
void measureTable();
void measureDrawing();
void measurePopups();
void measureLongSession();
void measureEngine();
void measureNetwork();
void measureHandEvaluator();

} // namespace bench
