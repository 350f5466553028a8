#include "toolkit/application/error_box_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A platform that notes what the queue has it do, in order.
class PlatformRecord final : public TErrorBoxQueue::Platform {
public:
    void Open(const TErrorBoxQueue::Box& box) override {
        calls.push_back("open " + ToUtf8(box.caption) + ": " + ToUtf8(box.text));
    }
    void KeepFocus() override { calls.push_back("keep the focus"); }
    void ReturnFocus() override { calls.push_back("return the focus"); }

    std::vector<std::string> calls;
};

// One thing that happens to the queue, and what the platform is to have done
// because of it.
struct Step {
    const char* show;  // the text of a box raised; null for the dismissal of the one showing
    std::vector<std::string> calls;
};

// Boxes raised while one shows wait their turn and open in order, each as the
// one before is dismissed; the focus is kept as the first opens and given back
// once the last is dismissed, and only then.
TEST(ErrorBoxQueueTest, OneBoxShowsAtATimeInTurnAndTheFocusGoesBackAfterTheLast) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"one box",
         {{"first", {"keep the focus", "open hilbert: first"}}, {nullptr, {"return the focus"}}}},
        {"three raised while the first shows",
         {{"first", {"keep the focus", "open hilbert: first"}},
          {"second", {}},
          {"third", {}},
          {nullptr, {"open hilbert: second"}},
          {nullptr, {"open hilbert: third"}},
          {nullptr, {"return the focus"}}}},
        {"one raised after the others went", {{"first", {"keep the focus", "open hilbert: first"}},
                                              {"second", {}},
                                              {nullptr, {"open hilbert: second"}},
                                              {"third", {}},
                                              {nullptr, {"open hilbert: third"}},
                                              {nullptr, {"return the focus"}}}},
        {"a new turn after the last was dismissed",
         {{"first", {"keep the focus", "open hilbert: first"}},
          {nullptr, {"return the focus"}},
          {"second", {"keep the focus", "open hilbert: second"}},
          {nullptr, {"return the focus"}}}},
        {"a dismissal with none showing",
         {{nullptr, {}}, {"first", {"keep the focus", "open hilbert: first"}}, {nullptr, {"return the focus"}}, {nullptr, {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformRecord platform;
        TErrorBoxQueue queue(platform);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            platform.calls.clear();
            if (step.show) queue.Show(u"hilbert", FromUtf8(step.show));
            else queue.Dismissed();
            EXPECT_EQ(platform.calls, step.calls) << "step " << i + 1;
        }
    }
}

}  // namespace
