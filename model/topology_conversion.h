#pragma once

#include "model/problem_store.h"

namespace quillon::model {

// Incident elements to end nodes, on the committed tables: an element that arrives at node j in
// one of its ways gets j as right node, one that leaves it gets j as left node; the highest node
// number wins, and an element found in no way keeps its end nodes. Walks MaxIncidentElements / 2
// ways of a node but never past its list, and ignores element numbers outside the element table.
// Linear in nodes x ways.
void DeriveEndNodes(ProblemStore& store);

// End nodes to incident elements, on the committed tables: sets MaxIncidentElements to twice the
// largest number of elements arriving at or leaving one node, and gives every node that many
// ways, arrivals as left elements and departures as right elements in element order, 0 where a
// side has no more. WaysPerNode becomes that number too, the length of every list. An end node
// that names no node of the table is not counted. Throws std::bad_alloc, leaving the ways as they
// were, when memory runs out.
void DeriveWays(ProblemStore& store);

}  // namespace quillon::model
