// What a start makes of the data folder before anything is played: a start that cannot keep the player's
// progress, or that finds the folder in use, is refused and leaves the folder as it was.
#include "hosts/headless/temporary_folder.h"
#include "hosts/native/run_resources.h"
#include "hosts/native/save_set.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarvel {
namespace {

namespace fs = std::filesystem;

// Root may read and write whatever the modes say, so tests run by root do their starts as this
// user.
constexpr std::string_view ordinaryUser = "nobody";
// In seconds; a start takes far less, and one that waits on a pipe would never end.
constexpr unsigned hangingTime = 10;

/// Every entry under the folder, and the folder itself, with its kind, mode, owner, time of change and
/// contents or target: a start that created, removed or wrote anything, even for a moment, changes it.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    const auto note = [&](const fs::path& path) {
        // `lstat` describes a link itself, so one that leads nowhere can be noted like any other
        // entry.
        struct stat status {};
        lstat(path.c_str(), &status);
        std::string contents;
        // Only regular files are opened: opening a pipe without a writer would block the test.
        if (S_ISREG(status.st_mode))
            contents.assign(std::istreambuf_iterator<char>(std::ifstream(path, std::ios::binary).rdbuf()),
                            {});
        else if (S_ISLNK(status.st_mode))
            contents = fs::read_symlink(path);
        // The key starts with the folder's own name, such as "data/app.json". The time of change
        // is kept to the nanosecond, because a file that is created and removed again leaves its
        // trace only in the time of its folder.
        entries[fs::relative(path, folder.parent_path())] =
            fmt::format("{:o} {}:{} {}.{} {}", status.st_mode, status.st_uid, status.st_gid,
                        status.st_mtim.tv_sec, status.st_mtim.tv_nsec, contents);
    };
    // The loop below does not visit the folder it starts from.
    note(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        note(entry.path());
    return entries;
}

/// Runs `work` in a child process that file modes bind: as the ordinary user when this one is root. Returns
/// what it returned, a sentence that says so when it hung, or nothing when the child could not become that
/// user.
std::optional<std::string> asOrdinaryUser(const std::function<std::string()>& work) {
    // Looked up before the fork, since the child needs the ids to change its user. Only root
    // depends on the user being there.
    const passwd* user = getpwnam(std::string(ordinaryUser).c_str());
    int channel[2];
    if ((getuid() == 0 && !user) || pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // The order matters: once the user id is given up, the process may no longer change its
        // groups. Root's extra groups go first, as they could still open files to the child.
        const bool isBound = getuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(user->pw_gid) == 0 &&
                                               setuid(user->pw_uid) == 0);
        // Ends with a code other than 0, which the parent turns into no answer, so the test is
        // skipped and does not fail.
        if (!isBound)
            _exit(2);
        // A start that hangs is a failure too, and must not hang the tests.
        alarm(hangingTime);
        const std::string answer = work();
        const bool isSent = write(channel[1], answer.data(), answer.size()) == ssize_t(answer.size());
        // `_exit` passes over the destructors and exit handlers copied from the parent, which
        // could otherwise remove the temporary folder or report test results a second time.
        _exit(isSent ? 0 : 1);
    }
    // While the parent holds its own writing end open, `read` would never see the end of the
    // answer.
    close(channel[1]);
    std::string answer;
    char chunk[256];
    // Pieces of up to 256 bytes are joined until the child's end is closed, by its exit or by its
    // death.
    for (ssize_t count; (count = read(channel[0], chunk, sizeof chunk)) > 0;)
        answer.append(chunk, static_cast<std::size_t>(count));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // SIGALRM ends a process that does not handle it. The hang comes back as a sentence, so the
    // comparison fails with a readable reason.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return fmt::format("no answer within {} s", hangingTime);
    // Covers the child that could not change its user, one that could not send its answer and one
    // that crashed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer;
}

// The resources last only until the return, so a start that succeeds gives up its hold on the
// folder at once and the next one can take it.
std::string startOn(const fs::path& data) {
    const auto resources = RunResources::open({.data = data}, {sceneEntry<Scene>("menu")});
    return resources ? "started" : resources.error();
}

// One way in which a good data folder goes bad, with the sentence that the player gets to read.
struct UnusableSave {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    /// Turns a returning player's folder into the case's.
    std::function<void(const fs::path& data)> spoil;
    /// What the start says, with "DATA" for the folder; "started" when it is not refused.
    std::string sentence;
    // Set where the case gives files to root, which an ordinary user cannot do; run by such a
    // user, the test is skipped.
    bool needsAnotherUser = false;
};

// GoogleTest finds this function by its name and argument, and prints the case's name where it
// would otherwise print the bytes of the struct.
void PrintTo(const UnusableSave& save, std::ostream* out) {
    *out << save.name;
}

class Start : public testing::TestWithParam<UnusableSave> {
protected:
    // Lays out the folder of a player who has played before, with both subfolders and four kinds
    // of records.
    Start() {
        fs::create_directories(data / "documents");
        fs::create_directories(data / "temporary");
        for (const auto& [name, contents] :
             {std::pair{"app.json", R"({"primeraVez": 0, "lastLevel2": 14, "score2": 900})"},
              {"board2.json", R"({"strLevel": "5511", "adds": 4, "hints": 2, "diamondGoal": 0})"},
              {"highScore3.json", R"({"bestEverScore": 120})"},
              {"dailyJson.json", R"({"gemsList": {}})"}})
            std::ofstream(data / name) << contents;
        // Run by root, all of this would belong to root and the start could not write to it. The
        // folder above is handed over too, as the child has to pass through it.
        if (const passwd* user = getpwnam(std::string(ordinaryUser).c_str()); user && getuid() == 0) {
            for (const fs::path& path : {folder.path(), data, data / "documents", data / "temporary"})
                chown(path.c_str(), user->pw_uid, user->pw_gid);
            for (const auto& entry : fs::directory_iterator(data))
                lchown(entry.path().c_str(), user->pw_uid, user->pw_gid);
        }
    }

    ~Start() override {
        // Lets the folder go again, whoever runs the test.
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
        // The data folder had to get its modes back first, or it could not be listed. Links are
        // left out because setting a mode follows them, and one that leads nowhere would throw.
        // `folder` is removed only after this body has run.
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            if (!entry.is_symlink())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        }
    }

    TemporaryFolder folder;
    // Built from `folder`, which must therefore be declared first.
    fs::path data = folder.path() / "data";
};

TEST_P(Start, IsRefusedWhenASaveCannotBeReadOrWrittenAndChangesNothing) {
    const UnusableSave& save = GetParam();
    if (save.needsAnotherUser && getuid() != 0)
        GTEST_SKIP() << "Only root can give a save to another user.";
    // Runs in the test process, with root's rights if it has them; only the start itself runs as
    // the ordinary user.
    save.spoil(data);
    // Taken after the spoiling, so any later difference is the start's doing.
    const auto before = snapshot(data);

    const std::optional<std::string> sentence = asOrdinaryUser([this] { return startOn(data); });
    if (!sentence)
        GTEST_SKIP() << "This root cannot become the user " << ordinaryUser << ", whom file modes bind.";
    // The temporary folder's path is known only now, so it takes the place of the four letters.
    std::string expected = save.sentence;
    if (const auto place = expected.find("DATA"); place != std::string::npos)
        expected.replace(place, 4, data.string());
    EXPECT_EQ(*sentence, expected);
    // A start that goes well may change the folder, so only a refused one is held to the snapshot.
    if (*sentence != "started")
        EXPECT_EQ(snapshot(data), before);
}

// The ends that the sentences below share. They must match the start's wording to the letter, as
// whole sentences are compared.
const std::string otherFolder = ", or choose another folder with --data";
const std::string cannotRead = "; make it readable" + otherFolder;

// The first case spoils nothing. It shows that the fixture's folder starts as it is, so a refusal
// in another case comes from that case's change.
INSTANTIATE_TEST_SUITE_P(
    Saves, Start,
    testing::Values(
        UnusableSave{.name = "Readable", .spoil = [](const fs::path&) {}, .sentence = "started"},
        UnusableSave{
            .name = "AtMode000",
            .spoil = [](const fs::path& data) { fs::permissions(data / "board2.json", fs::perms::none); },
            .sentence = "cannot read DATA/board2.json: Permission denied" + cannotRead},
        UnusableSave{.name = "OfAnotherUser",
                     .spoil =
                         [](const fs::path& data) {
                             // Root's file with rights for its owner only: the ordinary user can
                             // see it in the folder but cannot open it.
                             chown((data / "app.json").c_str(), 0, 0);
                             fs::permissions(data / "app.json",
                                             fs::perms::owner_read | fs::perms::owner_write);
                         },
                     .sentence = "cannot read DATA/app.json: Permission denied" + cannotRead,
                     .needsAnotherUser = true},
        UnusableSave{
            .name = "AFolder",
            .spoil =
                [](const fs::path& data) {
                    // The file has to go first, since a folder cannot be created under a name that
                    // is taken.
                    fs::remove(data / "dailyJson.json");
                    fs::create_directory(data / "dailyJson.json");
                },
            .sentence = "cannot read DATA/dailyJson.json: it is a folder, where the game keeps a save; "
                        "move it away" +
                        otherFolder},
        UnusableSave{.name = "APipe",
                     .spoil =
                         [](const fs::path& data) {
                             fs::remove(data / "board2.json");
                             const fs::path pipe = data / "board2.json";
                             // The umask would cut down a mode given here, so the pipe gets its
                             // full mode in the next step. Then only its kind is wrong, and a
                             // start that opened it to read could wait forever for a writer.
                             mkfifo(pipe.c_str(), 0);
                             fs::permissions(pipe, fs::perms::all);
                         },
                     .sentence = "cannot read DATA/board2.json: it is no file, where the game keeps a save; "
                                 "move it away" +
                                 otherFolder},
        UnusableSave{.name = "ADanglingLink",
                     .spoil =
                         [](const fs::path& data) {
                             fs::remove(data / "highScore3.json");
                             // The target is sought beside the link and is not there. A check that
                             // follows links would find nothing and take the save for one that
                             // never existed.
                             fs::create_symlink("gone.json", data / "highScore3.json");
                         },
                     .sentence = "cannot read DATA/highScore3.json: it is a link to gone.json, which is not "
                                 "there; put that file back or remove the link" +
                                 otherFolder},
        UnusableSave{.name = "InAReadOnlyFolder",
                     .spoil =
                         [](const fs::path& data) {
                             // All of the owner's rights are taken away and two given back, which
                             // leaves the folder listable and its saves readable, but nothing can
                             // be created in it.
                             fs::permissions(data, fs::perms::owner_all, fs::perm_options::remove);
                             fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec,
                                             fs::perm_options::add);
                         },
                     .sentence = "cannot write in DATA: Permission denied; make it writable" + otherFolder},
        // The last game had marked a save complete, which cannot be put in place either.
        UnusableSave{.name = "InAReadOnlyFolderWithASaveToFinish",
                     .spoil =
                         [](const fs::path& data) {
                             // The draft and its note have to be written before the folder is
                             // closed to writing.
                             std::ofstream(data / "app.json.quarvel-draft-1") << R"({"score1": 2})";
                             // The note lists the drafts of a complete save by name, one to a
                             // line.
                             std::ofstream(data / saveSetNote) << "app.json.quarvel-draft-1\n";
                             fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
                         },
                     .sentence = "cannot write in DATA: Permission denied; make it writable" + otherFolder},
        // Written but never listed, it would hold no lock against a second game.
        UnusableSave{.name = "InAFolderThatCannotBeListed",
                     .spoil =
                         [](const fs::path& data) {
                             // Without the right to read, files can still be opened by name and
                             // created, but the folder's entries cannot be listed.
                             fs::permissions(data, fs::perms::owner_write | fs::perms::owner_exec);
                         },
                     .sentence = "cannot read the folder DATA: Permission denied" + cannotRead},
        // The note of a save that was marked complete and is not all in place yet.
        UnusableSave{.name = "ANoteAtMode000",
                     .spoil =
                         [](const fs::path& data) {
                             std::ofstream(data / "app.json.quarvel-draft-1") << R"({"score2": 950})";
                             std::ofstream(data / saveSetNote) << "app.json.quarvel-draft-1\n";
                             // The draft and the old record stay readable, so the note alone is
                             // the reason for the refusal. Passing over it would drop a save that
                             // was already complete.
                             fs::permissions(data / saveSetNote, fs::perms::none);
                         },
                     .sentence = "cannot read DATA/saving.quarvel-set: Permission denied" + cannotRead},
        UnusableSave{
            .name = "ANoteThatIsAFolder",
            .spoil = [](const fs::path& data) { fs::create_directories(data / saveSetNote / "inside"); },
            .sentence = "cannot read DATA/saving.quarvel-set: it is a folder, where the game keeps a save; "
                        "move it away" +
                        otherFolder},
        UnusableSave{
            .name = "WithAFileForAFolder",
            .spoil =
                [](const fs::path& data) {
                    // `remove` deletes a folder only when it is empty, as this one is.
                    fs::remove(data / "documents");
                    std::ofstream(data / "documents") << "notes";
                },
            .sentence = "cannot write in DATA/documents: it is a file, where the game needs a folder; "
                        "move it away" +
                        otherFolder},
        // As in a shared folder: the save can be read, but not replaced by anyone but its owner.
        UnusableSave{
            .name = "OfAnotherUserInAStickyFolder",
            .spoil =
                [](const fs::path& data) {
                    // In a sticky folder a file can be replaced only by its owner, the folder's
                    // owner or root. Both therefore go to root: as owner of either, the ordinary
                    // user could still save.
                    chown(data.c_str(), 0, 0);
                    chown((data / "board2.json").c_str(), 0, 0);
                    // Everyone may create files here, so a trial file would succeed and only a
                    // look at the save's owner tells that it cannot be replaced.
                    fs::permissions(data, fs::perms::all | fs::perms::sticky_bit);
                },
            .sentence = "cannot save over DATA/board2.json: it is another user's, in a folder that lets "
                        "only its owner replace it; give it to this user" +
                        otherFolder,
            .needsAnotherUser = true},
        UnusableSave{
            .name = "WithABrokenLinkForAFolder",
            .spoil =
                [](const fs::path& data) {
                    fs::remove(data / "temporary");
                    // The name is taken by the link, so the start finds no folder there although
                    // an entry exists.
                    fs::create_symlink("elsewhere", data / "temporary");
                },
            .sentence = "cannot write in DATA/temporary: it is a link to elsewhere, which is not there; "
                        "put that folder back or remove the link" +
                        otherFolder},
        // The damaged record's copy could never take its place, and every save after it would wait for it.
        UnusableSave{
            .name = "WithAFolderForADamagedCopy",
            .spoil =
                [](const fs::path& data) {
                    // Cut off in the middle of a key, the record can be read but is no valid JSON,
                    // so the start wants to set it aside.
                    std::ofstream(data / "app.json") << "{\"primeraVez\": 0, \"lastLev";
                    // Takes the very name under which the damaged record would be kept.
                    fs::create_directory(data / "app.json.bad");
                },
            .sentence = "cannot keep a damaged save as DATA/app.json.bad: it is a folder; move it away" +
                        otherFolder}),
    [](const testing::TestParamInfo<UnusableSave>& info) { return info.param.name; });

/// A pid that no process of this namespace has, as a game's in another namespace may be.
pid_t unseenPid() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child stays in the process table and its pid would still
    // seem to be in use.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(RunResources, ARefusedStartLeavesTheFolderAsItWas) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    // Judged by this pid alone, the drafts below look abandoned. Only the lock tells that a game
    // is still at work on them.
    const pid_t writer = unseenPid();
    const fs::path draft = data / fmt::format("board1.json.quarvel-draft-{}", writer);
    const std::string marked = fmt::format("app.json.quarvel-draft-{}", writer);
    {
        // Holds the folder until the end of this block, as a running game does.
        const auto running = RunResources::open({.data = data}, {sceneEntry<Scene>("menu")});
        ASSERT_TRUE(running) << running.error();
        // The running game, seen from another namespace, is writing one save and moving a marked one in
        // place.
        std::ofstream(draft) << R"({"strLevel": "55")";
        std::ofstream(data / marked) << R"({"score1": 2})";
        // The note names only the record of the app. The board's draft is not in it and therefore
        // counts as half written.
        std::ofstream(data / saveSetNote) << marked << '\n';
        const auto before = snapshot(data);

        EXPECT_EQ(startOn(data), "the game is running already with its saves in " + data.string() +
                                     "; close it, or choose another folder with --data");
        // A start that tidied up before it asked for the lock would have removed one draft and
        // moved the other by now.
        EXPECT_EQ(snapshot(data), before);
    }
    // The lock went with the block above, so this start may treat the same drafts as left behind.
    EXPECT_EQ(startOn(data), "started");
    EXPECT_FALSE(fs::exists(draft)) << "a start that holds the folder clears what was left half written";
    // The app's record existed only as a draft until now, so these contents can come from nowhere
    // else.
    EXPECT_EQ(NativeFiles(folder.path(), data).read(Folder::applicationSupport, "app.json").valueOr("?"),
              R"({"score1": 2})")
        << "and finishes the save that was marked complete";
}

TEST(RunResources, AStartAfterASaveWasCutShortFindsAllOfItOrNoneAndNothingElse) {
    struct Cut {
        std::string moment;
        /// Done by a game that is killed right after.
        std::function<void(const fs::path& data)> cut;
        // The contents expected after the next start, of app.json first and board1.json second.
        std::vector<std::string> found;
    };
    const std::vector<Record> newSave{{"app.json", R"({"score1": 2})"},
                                      {"board1.json", R"({"strLevel": "2"})"}};
    const auto drafts = [&](const fs::path& data) {
        auto set = SaveSet::writeDrafts(data, newSave);
        // An abort ends the child with another signal than the SIGKILL expected below, so a cut
        // that could not be prepared fails the test.
        if (!set)
            std::abort();
        return *std::move(set);
    };
    const auto marked = [&](const fs::path& data) {
        if (drafts(data).markComplete())
            std::abort();
    };
    const std::vector<std::string> old{R"({"score1": 1})", R"({"strLevel": "1"})"};
    const std::vector<std::string> young{newSave[0].contents, newSave[1].contents};
    // The note decides: before it is written the old save counts, and from then on the new one
    // does, wherever the move into place was interrupted.
    const std::vector<Cut> cuts{
        {"before the note", [&](const fs::path& data) { drafts(data); }, old},
        {"after the note", marked, young},
        {"after one draft was moved",
         [&](const fs::path& data) {
             // Does the first of the two moves by hand. The note then names a draft that is gone
             // already, which must not keep the other one from being put in place.
             marked(data);
             fs::rename(draftFor(data / "app.json"), data / "app.json");
         },
         young},
        {"with a note that is no save's",
         [&](const fs::path& data) {
             drafts(data);
             // Names a record where a draft should be. Such a note does not mark the save
             // complete, so the old contents stay.
             std::ofstream(data / saveSetNote) << "board1.json\n";
         },
         old},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.moment);
        const TemporaryFolder folder;
        const fs::path data = folder.path() / "data";
        NativeFiles files(folder.path() / "resources", data);
        ASSERT_FALSE(files.createFolders());
        // Both old records are in place before the cut, so a mixture of old and new would show as
        // a difference from `found`.
        ASSERT_FALSE(files.saveSet({{"app.json", old[0]}, {"board1.json", old[1]}}));
        // The statement runs in a child process, so the test outlives the kill and finds on the
        // disk what the child had written. Nothing is cleaned up on the way, as SIGKILL cannot be
        // caught.
        EXPECT_EXIT(
            {
                cut.cut(data);
                std::raise(SIGKILL);
            },
            testing::KilledBySignal(SIGKILL), "");

        // This start does the repair; the reads below only look at its result.
        EXPECT_EQ(startOn(data), "started");
        EXPECT_EQ((std::vector{files.read(Folder::applicationSupport, "app.json").valueOr("?"),
                               files.read(Folder::applicationSupport, "board1.json").valueOr("?")}),
                  cut.found);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) {
            if (!entry.is_directory())
                names.push_back(entry.path().filename());
        }
        // Exactly the two records: no draft, note or other leftover of the cut save remains,
        // whichever way it was settled.
        EXPECT_THAT(names, testing::UnorderedElementsAre("app.json", "board1.json"));
    }
}

} // namespace
} // namespace quarvel
