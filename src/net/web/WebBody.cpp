/*
 * Joins ready-made key:value texts with commas, so two entries give {"a":1,"b":2}.
 */
#include "net/web/WebBody.h"

Network::WebBody::WebBody(std::initializer_list<Entry> entries) : text("{") {
    for (const Entry& entry : entries) {
        if (&entry != entries.begin())
            text += ',';
        text += entry.json;
    }
    text += '}';
}
