// Runs a program as its own process, as a player would start it, and keeps what it printed.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.hpp"

extern char** environ;

namespace testsupport {

struct ProcessRun {
  int code = -1;  // the exit code; -1 when it did not exit by itself
  std::string out;
  std::string err;
};

inline std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs `executable` with `args`; its stdout and stderr go to files of their own.
inline ProcessRun RunProcess(const std::string& executable, const std::vector<std::string>& args) {
  TempDir io("process-io");
  const std::string outFile = (io.Path() / "out").string();
  const std::string errFile = (io.Path() / "err").string();
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<std::string> words{executable};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  ProcessRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, executable.c_str(), &files, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&files);
  run.out = Slurp(outFile);
  run.err = Slurp(errFile);
  return run;
}

}  // namespace testsupport
