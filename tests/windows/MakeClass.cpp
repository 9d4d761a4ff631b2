// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's computer for the test that plays numbrio.exe under Wine: a record of its own in
// DATA-FOLDER with the children named, a class called NAME started in CLASS-FOLDER (the
// children are the class) and shared, so that the program played joins a class that is there.
// With --take-in instead of the names, it only shares, taking in what the others published,
// and prints how many answers came in.
//
// Usage: numbrio_make_class CLASS-FOLDER DATA-FOLDER NAME CHILD...
//        numbrio_make_class CLASS-FOLDER DATA-FOLDER --take-in

#include "store/ClassShare.h"
#include "store/ProgressStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class SystemTime final : public WallClock
{
public:
    std::int64_t nowUtcMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

int fail(const char* what)
{
    std::fprintf(stderr, "numbrio_make_class: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> rest(argv + std::min(argc, 3), argv + argc);
    const bool takeIn = rest.size() == 1 && rest.front() == "--take-in";
    if (!takeIn && rest.size() < 2)
        return fail("usage: CLASS-FOLDER DATA-FOLDER NAME CHILD... | CLASS-FOLDER DATA-FOLDER --take-in");
    const std::string classFolder = argv[1];
    const SystemTime clock;
    const std::string record = recordPathIn(argv[2]);
    if (takeIn) {
        ClassShare share(record, clock);
        const ShareOutcome outcome = share.share();
        std::printf("%d\n", outcome.imported);
        return outcome.reached ? 0 : fail("the class folder was not reached");
    }
    {
        ProgressStore store(record, rest[1], clock);
        for (std::size_t child = 2; child < rest.size(); ++child) {
            if (!store.addPlayer(rest[child]))
                return fail("a child could not be added");
        }
    }
    ClassShare share(record, clock);
    if (share.join(classFolder, rest.front()) != JoinResult::Started)
        return fail("no class could be started there");
    return share.share().reached ? 0 : fail("the class folder was not reached");
}
