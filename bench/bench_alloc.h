#pragma once
// What a frame costs besides time: heap allocations (every operator new of the process is
// counted) and read system calls (from /proc/self/io; -1 where the system does not offer it).
long long allocationCount();
long long readCallCount();
// Read calls that readCallCount() itself adds between two of its calls.
long long readCallOverhead();
