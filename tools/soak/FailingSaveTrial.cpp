#include <array>
#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Lists.h"
#include "rules/military/Pathfinder.h"
#include "soak/Trial.h"
#include "support/TemporaryFolder.h"
#include "world/WorldController.h"
#include "world/savegame/SavegameManager.h"
#include "world/savegame/WorldSaver.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;

enum class Mishap { Killed, DiskFull, FolderLocked };
constexpr std::array MishapNames{"killed part-way", "a full disk", "a folder that may not be written"};

enum ChildExit { Saved, FailureReported, MishapNotStaged };

bool LimitFileSize(int bytes, void (*onExcess)(int)) {
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  return std::signal(SIGXFSZ, onExcess) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// A limit on the size of files stops a write at an exact byte. No folder is closed to root, so root steps
// down.
bool Stage(Mishap mishap, int bytesThatFit, const fs::path& folder) {
  constexpr uid_t Nobody = 65534;
  if (mishap == Mishap::Killed) return LimitFileSize(bytesThatFit, [](int) { std::raise(SIGKILL); });
  if (mishap == Mishap::DiskFull) return LimitFileSize(bytesThatFit, SIG_IGN);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  return geteuid() != 0 || setuid(Nobody) == 0;
}

// Gives the status with which the child ended.
int SaveInChildProcess(const SavegameManager& savegames, const WorldController& world, Mishap mishap,
                       int bytesThatFit) {
  const pid_t child = fork();
  if (child < 0) throw Error("Cannot start a process");
  if (child == 0) {
    if (!Stage(mishap, bytesThatFit, savegames.SavegamePath().parent_path())) _exit(MishapNotStaged);
    try {
      savegames.CreateSavegame(world);
      _exit(Saved);
    } catch (const Error&) {
      _exit(FailureReported);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

}  // namespace

void TryFailingSave(const GameData& data, int seed) {
  const int choice = seed % Count(MishapNames);
  const auto mishap = static_cast<Mishap>(choice);
  fmt::print("seed {}: {}\n", seed, MishapNames[choice]);

  const TemporaryFolder folder;
  const SavegameManager savegames(folder.Path());
  const auto world = WorldController::SetupWorld(data, seed, 16, 16, 4);
  // The save is tried in a child process, and a process that forks must not run threads: a lock held by one
  // of them at that moment would never be let go in the child.
  world->Pathfinder().UseThreads(1);
  savegames.CreateSavegame(*world);
  const std::string earlier = ReadFile(savegames.SavegamePath());

  world->DoNextRound();
  const int bytesThatFit = Random(seed).Range(0, Count(SavegameText(*world)));
  const int status = SaveInChildProcess(savegames, *world, mishap, bytesThatFit);
  fs::permissions(folder.Path(), fs::perms::owner_all);

  const bool endedAsStaged = mishap == Mishap::Killed
                                 ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
                                 : WIFEXITED(status) && WEXITSTATUS(status) == FailureReported;
  if (!endedAsStaged) throw Error("the save did not fail as it should, but with status {:#x}", status);
  if (ReadFile(savegames.SavegamePath()) != earlier) throw Error("the earlier savegame has changed");
  if (savegames.LoadSavegame(data, seed)->Round != 0) throw Error("the earlier savegame does not come back");

  savegames.CreateSavegame(*world);
  if (savegames.LoadSavegame(data, seed)->Round != 1) throw Error("the next save does not work");
}

}  // namespace hexfront
