#include "platform/ThreadSignalStack.h"

#include <algorithm>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Enough for the crash report writer, which keeps a few page-sized buffers
// on the stack and unwinds the faulting thread.
constexpr size_t kMinimumSize = 64 * 1024;

size_t PageSize()
{
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<size_t>(size) : 4096;
}

size_t StackSize(size_t page)
{
    const long systemMinimum = ::sysconf(_SC_SIGSTKSZ);
    const size_t wanted = std::max(kMinimumSize, systemMinimum > 0 ? static_cast<size_t>(systemMinimum) : 0);
    return (wanted + page - 1) / page * page;
}

} // namespace

ThreadSignalStack::ThreadSignalStack()
{
    const size_t page = PageSize();
    m_size = StackSize(page);
    // One inaccessible page below the stack turns an overflow of the
    // handler itself into a clean fault instead of a write into other memory.
    m_mappingSize = m_size + page;
    void* mapping
        = ::mmap(nullptr, m_mappingSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) {
        return;
    }
    m_mapping = mapping;
    ::mprotect(m_mapping, page, PROT_NONE);

    stack_t stack {};
    stack.ss_sp = static_cast<char*>(m_mapping) + page;
    stack.ss_size = m_size;
    m_installed = ::sigaltstack(&stack, &m_previous) == 0;
}

ThreadSignalStack::~ThreadSignalStack()
{
    if (m_installed) {
        // The kernel reports SS_ONSTACK in the flags it returns but accepts
        // only SS_DISABLE when a stack is set.
        stack_t previous = m_previous;
        previous.ss_flags &= SS_DISABLE;
        ::sigaltstack(&previous, nullptr);
    }
    if (m_mapping != nullptr) {
        ::munmap(m_mapping, m_mappingSize);
    }
}
