#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/solveservice.h"
#include "editor/rules/checkflow.h"

namespace prism::testing {

// Keeps every request and answers only when the test says so, as a service
// with a worker thread would: once, for the request under way.
class FakeSolveService final : public SolveService {
 public:
  struct Call {
    LevelRecord level;
    SolverLimits limits;
    Done done;
  };
  std::vector<Call> requests;
  int replaced = 0;   // requests that called off one under way
  int cancelled = 0;  // Cancel calls that called one off

  void Request(const LevelRecord& level, const SolverLimits& limits, Done done) override {
    if (busy_) ++replaced;
    requests.push_back({level, limits, std::move(done)});
    busy_ = true;
  }
  void Cancel() override {
    if (busy_) ++cancelled;
    busy_ = false;
  }
  bool Busy() const override { return busy_; }

  void Answer(const SolveResult& result) {
    ASSERT_TRUE(busy_) << "no request under way";
    busy_ = false;
    const Done done = requests.back().done;
    done(result);
  }

 private:
  bool busy_ = false;
};

class FakeCheckView final : public CheckView {
 public:
  std::vector<CheckReport> reports;
  bool buttonEnabled = false;
  bool buttonRunning = false;
  bool timerRunning = false;

  void ShowReport(const CheckReport& report) override { reports.push_back(report); }
  void ShowDemonstrationButton(bool enabled, bool running) override {
    buttonEnabled = enabled;
    buttonRunning = running;
  }
  void StartDemonstrationTimer() override { timerRunning = true; }
  void StopDemonstrationTimer() override { timerRunning = false; }
};

}  // namespace prism::testing
