// Runs kinesalite on a free loopback port and prints the port. It ends with the test that started it.
const server = require('kinesalite')({ createStreamMs: 0 })
server.listen(0, '127.0.0.1', () => console.log(server.address().port))

const parent = process.ppid
setInterval(() => process.ppid === parent || process.exit(), 1000)
