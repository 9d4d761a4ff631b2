// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ClassShare.h"

#include "store/ClassFolder.h"
#include "store/ClassListFiles.h"
#include "store/ClassRoster.h"
#include "store/Database.h"
#include "store/RecordFacts.h"
#include "store/Schema.h"
#include "store/ShareFiles.h"
#include "store/ShareImport.h"
#include "store/SharePublish.h"

#include <algorithm>
#include <array>

namespace fs = std::filesystem;

namespace {

// The facts that make a record one of a class; leaving forgets them.
constexpr std::array membershipFacts{"class_folder",  "class_uuid",   "class_name",         "teacher",
                                     "teachers",      "list_version", "last_shared_utc_ms", "last_share_failed",
                                     "added_teachers"};

// A share that could not reach the folder, or found another class there.
struct NotReached : std::runtime_error
{
    NotReached()
        : std::runtime_error("the class folder was not reached")
    {}
};

// A file of the folder, with what it is named by.
struct FolderFile
{
    fs::path path;
    // The name of the subfolder the file lies in. newestList compares it with the writer stated
    // inside the file.
    std::string subfolder;
    std::int64_t number = 0;
};

// Files named `prefix`NNNNNNNN.numbrio in the computers' subfolders, in order of number.
std::vector<FolderFile> numberedFiles(const fs::path& folder, std::string_view prefix)
{
    std::vector<FolderFile> found;
    for (const auto& computer : fs::directory_iterator(folder)) {
        // Files at the folder's top, the founding file among them, are not looked at, and neither
        // is anything deeper than one subfolder.
        if (!computer.is_directory())
            continue;
        for (const auto& file : fs::directory_iterator(computer.path())) {
            if (const auto number = classfolder::numberOf(prefix, file.path()))
                found.push_back({file.path(), classfolder::utf8Of(computer.path().filename()), *number});
        }
    }
    // Files with equal numbers are ordered by subfolder. Directory order differs between systems,
    // and newestList depends on the order, so this lets computers that see the same files reach
    // the same list.
    std::sort(found.begin(), found.end(), [](const FolderFile& a, const FolderFile& b) {
        return std::tie(a.number, a.subfolder) < std::tie(b.number, b.subfolder);
    });
    return found;
}

std::string newUuid(Database& db)
{
    Statement select(db, "SELECT " + std::string(randomUuidSql));
    return select.step() ? select.text(0) : std::string();
}

} // namespace

struct ClassShare::State
{
    // A reference to the caller's clock, which must outlive this object.
    const WallClock& wallClock;
    // May be null; names are then compared with ASCII's case folded.
    const UnicodeText* unicode;
    ShareHooks hooks;
    // Null when the record could not be opened or is not one to share. The public methods check
    // this, directly or through membership(), before they use it.
    std::unique_ptr<Database> db;
    std::string computer;

    // The newest list the chain of teachers allows, from the founder on; lists from elsewhere
    // are told once each.
    std::optional<ClassList> newestList(const fs::path& folder, const Founding& founding, ShareOutcome& outcome);
    // Applies the newest allowed list to the record and, on a teacher's computer, writes a new
    // version when its own children or teachers differ from that list.
    void bringListUpToDate(const fs::path& folder, const fs::path& own, const Founding& founding,
                           ShareOutcome& outcome);
    void importAnswers(const fs::path& folder, ShareOutcome& outcome);
    void skip(ShareOutcome& outcome, const fs::path& file, SkipReason why);
};

ClassShare::ClassShare(const std::string& recordPath, const WallClock& wallClock, const UnicodeText* unicode,
                       ShareHooks hooks)
    : m_state(std::make_unique<State>(State{wallClock, unicode, std::move(hooks), nullptr, {}}))
{
    try {
        auto db = std::make_unique<Database>(recordPath, Database::Mode::ReadWrite);
        db->setBusyTimeout(4000);
        Statement version(*db, "PRAGMA user_version");
        if (!version.step() || version.integer(0) != schemaVersion())
            return; // ProgressStore brings a record up to date; an older or newer one is not shared
        Statement computer(*db, "SELECT uuid FROM computers WHERE id = (SELECT value FROM record_facts"
                                " WHERE name = 'computer')");
        if (!computer.step())
            return;
        m_state->computer = computer.text(0);
        // Handed over last, so a database in the state means that `computer` is filled in too.
        // Each early return above leaves the object unable to share, and no exception tells of it.
        m_state->db = std::move(db);
    } catch (const DatabaseError&) {
        m_state->db.reset();
    }
}

ClassShare::~ClassShare() = default;

std::string ClassShare::computerUuid() const
{
    return m_state->computer;
}

std::optional<Membership> ClassShare::membership() const
{
    if (!m_state->db)
        return std::nullopt;
    Database& db = *m_state->db;
    const std::optional<std::string> folder = recordFact(db, "class_folder");
    // The folder fact alone decides membership; the others fall back to empty or zero.
    if (!folder)
        return std::nullopt;
    return Membership{*folder, recordFact(db, "class_uuid").value_or(""), recordNumber(db, "teacher") != 0,
                      recordNumber(db, "last_shared_utc_ms"), recordNumber(db, "last_share_failed") != 0};
}

JoinResult ClassShare::join(const std::string& folder, const std::string& className)
{
    if (!m_state->db)
        return JoinResult::NotRecording;
    Database& db = *m_state->db;
    const std::optional<Membership> member = membership();
    // A record belongs to one folder at a time: call leave() before joining another. Joining the
    // same folder again is allowed and refreshes the facts.
    if (member && member->folder != folder)
        return JoinResult::OtherClass;
    try {
        const fs::path top = classfolder::pathOf(folder);
        if (!fs::is_directory(top))
            return JoinResult::Unreachable;
        fs::create_directories(top / m_state->computer);
        bool started = false;
        // readFounding also gives none for a file it cannot read. The second check keeps a new
        // class from being started where such a file lies.
        if (!readFounding(top) && !fs::exists(top / classfolder::foundingName))
            started = writeFounding(top, {newUuid(db), className, m_state->computer});
        // Read again: another computer may have been first, a moment ago.
        const std::optional<Founding> founding = readFounding(top);
        if (!founding)
            return JoinResult::Unreachable; // a class is there, but its file cannot be read now
        // The folder is the same, but it now holds another class than the one the record joined.
        if (member && member->classUuid != founding->classUuid)
            return JoinResult::OtherClass;
        Transaction transaction(db);
        // This fact is not among membershipFacts, so it outlives leave(). Coming back to the same
        // class keeps the marks of what was published, and only another class clears them.
        if (recordFact(db, "last_class_uuid").value_or("") != founding->classUuid) {
            // Another class has none of this record's answers yet: all of them are published.
            db.execute("DELETE FROM published; DELETE FROM published_open_drills");
            setRecordFact(db, "last_class_uuid", founding->classUuid);
        }
        setRecordFact(db, "class_folder", folder);
        setRecordFact(db, "class_uuid", founding->classUuid);
        setRecordFact(db, "class_name", founding->name);
        // The founder is the first teacher. Each share works this out again from the newest list,
        // so a teacher added later becomes one there.
        setRecordFact(db, "teacher", founding->founder == m_state->computer ? "1" : "0");
        transaction.commit();
        return started && founding->founder == m_state->computer ? JoinResult::Started : JoinResult::Joined;
    } catch (const fs::filesystem_error&) {
        return JoinResult::Unreachable;
    } catch (const DatabaseError&) {
        return JoinResult::NotRecording;
    }
}

void ClassShare::leave()
{
    if (!m_state->db)
        return;
    try {
        Transaction transaction(*m_state->db);
        // Only the membership and the kept list go. Players, their UUIDs and their answers stay in
        // the record.
        for (const char* fact : membershipFacts)
            forgetRecordFact(*m_state->db, fact);
        m_state->db->execute("DELETE FROM class_children");
        transaction.commit();
    } catch (const DatabaseError&) {
    }
}

ShareOutcome ClassShare::share()
{
    ShareOutcome outcome;
    const std::optional<Membership> member = membership();
    // membership() also gives none without a database, so the state's database can be used from
    // here on.
    if (!member)
        return outcome;
    Database& db = *m_state->db;
    const fs::path folder = classfolder::pathOf(member->folder);
    const fs::path own = folder / m_state->computer;
    try {
        if (!fs::is_directory(folder))
            throw NotReached();
        fs::create_directories(own);
        // Only this computer's own subfolder is cleared: a temporary file in another one may be in
        // the middle of being written.
        classfolder::removeLeftovers(own);
        const std::optional<Founding> founding = readFounding(folder);
        // The throw is caught below, so a missing, unreadable or different founding file ends as a
        // failed share and nothing is written or taken.
        if (!founding || founding->classUuid != member->classUuid)
            throw NotReached();
        // The list goes first, so the children it creates are in the record before answers are
        // published and taken in.
        m_state->bringListUpToDate(folder, own, *founding, outcome);
        outcome.published = publishAnswers(db, own, m_state->computer, m_state->hooks);
        m_state->importAnswers(folder, outcome);
        // Set after all three steps. If a later one throws, the counts of the earlier ones stay in
        // the outcome, but the share is told as failed.
        outcome.reached = true;
        outcome.sharedAtUtcMs = m_state->wallClock.nowUtcMs();
    } catch (const std::exception&) {
        // The folder went, filled up or failed: whatever was taken in stays, the rest waits for
        // the next share. (Every file is taken in one transaction, so none is taken halfway.)
        outcome.reached = false;
    }
    try {
        Transaction transaction(db);
        // A failed share leaves the time of the last good one as it was.
        if (outcome.reached)
            setRecordFact(db, "last_shared_utc_ms", std::to_string(outcome.sharedAtUtcMs));
        setRecordFact(db, "last_share_failed", outcome.reached ? "0" : "1");
        transaction.commit();
    } catch (const DatabaseError&) {
    }
    return outcome;
}

std::optional<ClassList> ClassShare::classList() const
{
    if (!m_state->db || !membership())
        return std::nullopt;
    ClassList list = keptClassList(*m_state->db);
    // Versions start at 1, so 0 means that no list has been kept yet.
    if (list.version == 0)
        return std::nullopt;
    return list;
}

std::map<PlayerId, std::string> ClassShare::classPlayers() const
{
    if (!m_state->db || !membership())
        return {};
    return classChildren(*m_state->db);
}

bool ClassShare::joinPlayer(PlayerId local, const std::string& uuid)
{
    if (!m_state->db || !membership())
        return false;
    try {
        return joinChild(*m_state->db, local, uuid, m_state->unicode);
    } catch (const DatabaseError&) {
        return false;
    }
}

bool ClassShare::addTeacher(const std::string& uuid)
{
    const std::optional<Membership> member = membership();
    if (!member || !member->teacher || uuid.empty())
        return false;
    try {
        Database& db = *m_state->db;
        std::vector<std::string> added = teachersFrom(recordFact(db, "added_teachers").value_or(""));
        if (std::find(added.begin(), added.end(), uuid) == added.end())
            added.push_back(uuid);
        // This only notes the wish. The next share adds these UUIDs to the class list and writes
        // it as a new version; until then no other computer knows of them.
        setRecordFact(db, "added_teachers", teachersText(added));
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

void ClassShare::State::skip(ShareOutcome& outcome, const fs::path& file, SkipReason why)
{
    outcome.skipped.push_back({classfolder::utf8Of(file), why});
}

std::optional<ClassList> ClassShare::State::newestList(const fs::path& folder, const Founding& founding,
                                                       ShareOutcome& outcome)
{
    // The right to write lists is handed on from list to list. Founder A writes version 1 naming A
    // and B, so version 2 by B is accepted; version 3 by C is refused, unless version 2 named C.
    std::vector<std::string> teachers{founding.founder};
    std::optional<ClassList> newest;
    for (const FolderFile& file : numberedFiles(folder, classfolder::listPrefix)) {
        const OpenedShareFile opened = openShareFile(file.path);
        // Checked before the database is used below, since a skipped file may have none.
        if (opened.skipped) {
            skip(outcome, file.path, *opened.skipped);
            continue;
        }
        ClassList list = readClassList(*opened.db);
        // The writer stated in the file must match the subfolder it lies in and be a teacher by
        // the last accepted list, and the class must be this one.
        const bool allowed = opened.kind == listKind && opened.writer == file.subfolder &&
                             list.classUuid == founding.classUuid &&
                             std::find(teachers.begin(), teachers.end(), opened.writer) != teachers.end();
        if (!allowed) {
            // Remembered in the record by the file's path, so later shares pass over it silently.
            const std::string said = "said_not_ours:" + classfolder::utf8Of(file.path);
            if (!recordFact(*db, said)) {
                setRecordFact(*db, said, "1");
                skip(outcome, file.path, SkipReason::NotOurs);
            }
            continue;
        }
        // Replaced, not added to: a teacher missing from this list cannot write the next one. The
        // founder is put back, so that computer can always write.
        teachers = list.teachers;
        if (std::find(teachers.begin(), teachers.end(), founding.founder) == teachers.end())
            teachers.push_back(founding.founder);
        newest = std::move(list);
    }
    return newest;
}

void ClassShare::State::bringListUpToDate(const fs::path& folder, const fs::path& own, const Founding& founding,
                                          ShareOutcome& outcome)
{
    const std::optional<ClassList> newest = newestList(folder, founding, outcome);
    // Before there is a list, the founder is the only teacher.
    std::vector<std::string> teachers = newest ? newest->teachers : std::vector<std::string>{founding.founder};
    const bool teacher = std::find(teachers.begin(), teachers.end(), computer) != teachers.end();
    setRecordFact(*db, "teacher", teacher ? "1" : "0");
    // A teacher's computer takes a list only from another teacher, and only when it is newer
    // than the one it kept: its own children are the class, as an adult changed them since.
    const bool take = newest && (!teacher || newest->version > recordNumber(*db, "list_version"));
    if (take)
        outcome.nameClashes = applyClassList(*db, *newest, wallClock.nowUtcMs(), unicode);
    if (!teacher) {
        if (newest)
            keepClassList(*db, *newest);
        return;
    }
    // The teacher's computer: its children are the class.
    for (const std::string& added : teachersFrom(recordFact(*db, "added_teachers").value_or("")))
        teachers.push_back(added);
    // std::unique drops only neighbours that are equal, so sorting comes first. It also gives the
    // order in which a list is read back, which the comparison below needs.
    std::sort(teachers.begin(), teachers.end());
    teachers.erase(std::unique(teachers.begin(), teachers.end()), teachers.end());
    // It takes the newest list's version for now, so that the comparison sees only differences in
    // content. The children are read after applyClassList, so those just taken are among them.
    ClassList list{founding.classUuid, founding.name, newest ? newest->version : 0, teachers, localChildren(*db)};
    // Nothing differs, so no file is written; otherwise each share would add a version.
    if (newest && list == *newest) {
        keepClassList(*db, list);
        return;
    }
    const std::vector<FolderFile> written = numberedFiles(folder, classfolder::listPrefix);
    // Refused and unreadable files count too, by their names: with version 4 accepted and a
    // refused file numbered 6, the new list is 7. The files are sorted, so the last has the
    // highest number.
    list.version = std::max(list.version, written.empty() ? 0 : written.back().number) + 1;
    // False means the name is taken already, so the next number is tried. The list's own version
    // moves along, which keeps the number inside the file equal to the one in its name.
    while (!writeClassList(own / classfolder::numberedName(classfolder::listPrefix, list.version), list, computer))
        ++list.version;
    // Keeping the version just written stops the next share from applying this computer's own list
    // over later changes.
    keepClassList(*db, list);
}

void ClassShare::State::importAnswers(const fs::path& folder, ShareOutcome& outcome)
{
    ShareImport import(*db);
    // With an empty prefix only names made of digits match, so class lists are left out.
    for (const FolderFile& file : numberedFiles(folder, "")) {
        if (file.subfolder == computer || import.taken(file.subfolder, file.number))
            continue; // named as a file already taken: not opened again
        const OpenedShareFile opened = openShareFile(file.path);
        if (opened.skipped) {
            skip(outcome, file.path, *opened.skipped);
            continue;
        }
        // The same test again, now by what the file says of itself: a file copied into another
        // subfolder or given another number is not taken twice.
        if (opened.kind != answersKind || opened.writer == computer || import.taken(opened.writer, opened.number))
            continue;
        outcome.imported += import.take(*opened.db, opened.writer, opened.number).answers;
        hooks(ShareStep::FileTaken);
    }
}
