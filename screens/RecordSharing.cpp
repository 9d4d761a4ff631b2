// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/RecordSharing.h"

#include "platform/QtUnicodeText.h"
#include "store/ClassShare.h"

namespace {

// Puts the store's ClassShare behind the ClassSharing interface, so that callers need only the
// interface. Calls are forwarded with their arguments and results unchanged; what is added here is
// ownership of the clock and the text rules that the share is built from. recordSharing makes the
// object and hands its sole ownership to the caller. The clock passed in must not be null, because
// the constructor dereferences it.
class StoreSharing final : public ClassSharing
{
public:
    StoreSharing(const std::string& recordPath, std::shared_ptr<const WallClock> wallClock)
        : m_wallClock(std::move(wallClock))
        , m_share(recordPath, *m_wallClock, &m_unicode)
    {}

    std::string computerUuid() const override { return m_share.computerUuid(); }
    std::optional<Membership> membership() const override { return m_share.membership(); }
    JoinResult join(const std::string& folder, const std::string& className) override
    {
        return m_share.join(folder, className);
    }
    void leave() override { m_share.leave(); }
    ShareOutcome share() override { return m_share.share(); }
    std::optional<ClassList> classList() const override { return m_share.classList(); }
    std::map<PlayerId, std::string> classPlayers() const override { return m_share.classPlayers(); }
    bool joinPlayer(PlayerId local, const std::string& uuid) override { return m_share.joinPlayer(local, uuid); }
    bool addTeacher(const std::string& uuid) override { return m_share.addTeacher(uuid); }

private:
    std::shared_ptr<const WallClock> m_wallClock;
    // Its own, as the clock is: a class child's name clashes with a local one as it would when an
    // adult adds it.
    QtUnicodeText m_unicode;
    // Declared last on purpose: members are constructed in order of declaration, and this one's
    // constructor is given the clock and the address of m_unicode.
    ClassShare m_share;
};

} // namespace

std::unique_ptr<ClassSharing> recordSharing(const std::string& recordPath, std::shared_ptr<const WallClock> wallClock)
{
    return std::make_unique<StoreSharing>(recordPath, std::move(wallClock));
}
