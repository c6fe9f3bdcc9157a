#pragma once

#include <cstddef>

struct listNode {
    listNode* prev;
    listNode* next;
    void* value;
};

/// A doubly linked list of untyped values, for hosts that hand values across a C interface. The optional callbacks
/// copy, release and compare a value.
struct LinkedList {
    listNode* head = nullptr;
    listNode* tail = nullptr;
    void* (*copy)(void* value) = nullptr;
    void (*release)(void* value) = nullptr;
    bool (*match)(void* value, void* key) = nullptr;
    std::size_t length = 0;
};

enum class ListDirection { FromHead, FromTail };

struct listIter {
    listNode* next;
    ListDirection direction;
};

LinkedList* listCreate();
void listRelease(LinkedList* list);
/// Null when the copy callback gives null.
LinkedList* listDup(const LinkedList* list);

LinkedList* listAddNodeHead(LinkedList* list, void* value);
LinkedList* listAddNodeTail(LinkedList* list, void* value);
LinkedList* listInsertNode(LinkedList* list, listNode* neighbour, void* value, bool after);
void listDelNode(LinkedList* list, listNode* node);
/// Moves the tail to the head.
void listRotate(LinkedList* list);

listIter listGetIterator(const LinkedList* list, ListDirection direction);
void listRewind(const LinkedList* list, listIter* iterator);
void listRewindTail(const LinkedList* list, listIter* iterator);
/// Null at the end. The node that it gives may be deleted.
listNode* listNext(listIter* iterator);

listNode* listSearchKey(const LinkedList* list, void* key);
/// A negative index counts from the tail, which is -1. Null when out of range.
listNode* listIndex(const LinkedList* list, long index);
