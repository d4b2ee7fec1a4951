/*
 * Keeps the table of cookers by kind and runs outside programs for them. RunProgram gives the
 * child three in-memory files as its standard streams, waits for it to end, and only then reads
 * what it wrote. The input is therefore complete before the child starts, and large output cannot
 * stall either side.
 */
#include "tools/packer/Cooker.h"

#include <cstdio>
#include <map>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/runtime/Files.h"

namespace Vantel::Packer {
namespace {

// Created on first use, because cookers register during static initialisation, when the order
// between source files is not fixed. The transparent comparison lets FindCooker search by
// string_view without building a string.
std::map<std::string, Cooker, std::less<>>& Cookers() {
    static std::map<std::string, Cooker, std::less<>> cookers;
    return cookers;
}

/// Stands in for a pipe without its limit, so neither side has to wait for the other.
class MemoryFile {
public:
    explicit MemoryFile(ByteView content = {}) {
        // The descriptor already exists here, as member initialisers run before the body. pwrite
        // leaves the file position at 0, so the child reads from the start. A short write counts
        // as a failure.
        if (_number < 0 || pwrite(_number, content.data(), content.size(), 0) != std::ssize(content)) {
            throw std::system_error{errno, std::generic_category(), "memory file"};
        }
    }
    ~MemoryFile() { close(_number); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int Number() const { return _number; }
    // Opening the file anew through /proc gives a position of its own. The child's writes have
    // moved the position that the original descriptor shares with it.
    Bytes Content() const { return Files::Read("/proc/self/fd/" + std::to_string(_number)); }

private:
    // Close-on-exec keeps this descriptor out of the child; the copies made by dup2 do not inherit
    // the flag and stay open there.
    int _number = memfd_create("cooker", MFD_CLOEXEC);
};

} // namespace

bool RegisterCooker(Cooker cooker) {
    // The first cooker of a kind stays: a second one is not stored, and the result is false.
    return Cookers().emplace(cooker.kind, cooker).second;
}

const Cooker* FindCooker(std::string_view kind) {
    const auto found = Cookers().find(kind);
    // Map nodes do not move when others are added, so the pointer stays good while the program
    // runs.
    return found == Cookers().end() ? nullptr : &found->second;
}

Bytes RunProgram(const std::vector<std::string>& arguments, ByteView input) {
    std::vector<char*> argv;
    // The pointers borrow the texts in `arguments`, which must hold at least the program's name.
    // The list has to end in a null pointer.
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const MemoryFile in{input}, out, errors;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.Number(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.Number(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.Number(), STDERR_FILENO);
    pid_t process = 0;
    const int failure = posix_spawnp(&process, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number and does not report it through errno.
    if (failure != 0) throw std::system_error{failure, std::generic_category(), arguments.front()};

    int status = 0;
    // Zero means a normal exit with code 0, so this also catches a program that a signal ended.
    // Its error output becomes part of the message.
    if (waitpid(process, &status, 0) < 0 || status != 0) {
        throw std::runtime_error{arguments.front() + " failed: " + std::string{AsText(errors.Content())}};
    }
    return out.Content();
}

} // namespace Vantel::Packer
